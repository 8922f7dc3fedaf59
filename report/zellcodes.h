// The codes that a cell of a list table holds in place of a number (the numeric columns of
// ZavTabelleSUEK and of the tables built on it).  The table writer knows them by their distance,
// rounded to 2 decimals, and writes their text in the cell in place of the number.  The extremes and
// the sums of a column leave ZAV_NICHT_ERMITTELT, ZAV_STRICHE, ZAV_AUTOMATIK and ZAV_LEER out; a sum
// over a ZAV_NICHT_ERMITTELT is "n.e." itself.  They are cells of a table only: a computation that
// can fail says so by a result of its own, and its caller writes the cell.
#pragma once

// "-∞": minus infinity, a value without bound below.
constexpr double ZAV_MINUS_UNENDLICH = -1e100;
// " ∞": infinite or unlimited (a ratio over nothing, a safety without load).
constexpr double ZAV_UNENDLICH = 1e100;
// "n.e." (nicht ermittelt): a value that could not be determined (the check ran and found none).
constexpr double ZAV_NICHT_ERMITTELT = 2e100;
// "auto": a value that is not given and that the program determines itself.
constexpr double ZAV_AUTOMATIK = 3e100;
// "---": no value in this cell: the quantity does not apply to the row or was not checked.
constexpr double ZAV_STRICHE = -2e100;
// "    ": an empty cell.
constexpr double ZAV_LEER = -3e100;
