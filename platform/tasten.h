// Key codes beyond those of the GUI library's interface (ASCII, 0x100 + scan code for the others).
#pragma once

constexpr int KEY_TAB = 9;
constexpr int KEY_BACKTAB = 0x10F;  // Shift-Tab: the focus goes back to the control before

// The keyboard function of a scrollable area (Set_Keyboard_Function_of_Scrollable_Area_PS) gets,
// besides 1, 9, 0 and ' ', also 2 (the focus comes back to the area with Shift-Tab: its last
// control) and KEY_BACKTAB (Shift-Tab: its control before); the result is as for 1 and 9.
