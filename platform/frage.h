// Questions whose unattended answer could do harm.
#pragma once

#include <optional>
#include <string>

// Asks the lines of the message (Init_Message, Fill_Message) as a yes/no question, like
// Answer_is_Yes, for a question whose unattended answer could do harm (loading a recovery
// backup): in the window the user answers it; a scripted run takes its answer only from an
// "answer" event at the front of the queue or, without one, from the value the run's configuration
// gives for it (vorgabe: "ja"/"nein", "yes"/"no", "1"/"0"; laufkonfig.h).  Non-zero for yes, 0 for no, -1 when neither
// gives it (nothing is taken from the queue then).
int Answer_is_Yes_Explicitly(const std::optional<std::string>& vorgabe);
