// The setters of the lower library.
#pragma once

void Set_Unten_Melder(void (*f)());
void Set_Unten_Zaehler(void (*f)());
void Set_Unten_Filter(void (*f)());
void Set_Unten_Uhr(void (*f)());
