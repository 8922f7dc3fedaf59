// The sign and the verdict of a comparison line whose numbers a writer prints itself, both from the
// numbers as printed (the rule of ZavNachweisZeile), so that no line shows a sign or a verdict that
// its own numbers contradict.
#pragma once

// What a comparison "a <sign> b" shows: the sign between the two numbers printed with the
// decimals ('<', '=' or '>') and whether the relation ("<=", ">=", "<", ">") holds for them.
struct GezeigterVergleich {
    char zeichen = '=';
    bool gilt = false;
};
GezeigterVergleich ZavGezeigterVergleich(double a, const char* relation, double b, int decimals);

// The fewest decimals, from `decimals` up to `hoechstens`, with which the printed numbers show the
// relation; `hoechstens` when none does.  For a line that states a relation decided elsewhere with
// a finer tolerance: it prints with its usual decimals unless those would show the opposite.
int ZavStellenFuerRelation(double a, const char* relation, double b, int decimals, int hoechstens);
