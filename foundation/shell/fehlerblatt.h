// The error list of a calculation that failed, shown to the user as the table sheet
// "Fehlermeldungen", and the calculation as the sheets start it.
#pragma once

// Shows the error list of the last calculation as the table sheet "Fehlermeldungen"
// (ZavTempListeZeigen): the lines its steps wrote into the error list, then the error texts of the
// collected list 2 (" >>> text !").  Nothing when neither holds a line; false then.
bool FehlerlisteZeigen();

// The calculation as the index sheet and the column-base sheet start it (StartCalc with its
// flags): a run in the window that fails shows its error list, which the list's error block holds
// as well (a batch run says it on standard error).  The result is StartCalc's.
int TalpBerechnen(int flags);
