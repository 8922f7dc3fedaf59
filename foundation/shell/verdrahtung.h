// Start-up wiring of the program: the hooks and sources that the lower folders leave to the
// program.  main calls it once before anything else; batch tests call it too.
#pragma once

void TalpStartEinrichten();
