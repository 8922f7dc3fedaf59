// Table tools of the input tables: lists of like records shown as rows in a scrollable view area,
// drawn by the caller's row callback, with icons to delete a row, insert a copy after it and
// append a new row from a template, row numbers, and column heads whose menu sorts the rows by a
// column or fills a column with a start value and an increment ("Tabellenspalte belegen").
// Up to 55 tables; a bad index or a free slot makes every call a no-op.  Main thread only.
#pragma once

constexpr int kTabMaxTables = 55;

using Tab_RowFct = void (*)(int mode, int area, int x, int y, void* record);

// Handle of the new table, -1 when all tables are in use.
int Tab_Create(int area, int top, int left, int right, int rowHeight, int rowSize, Tab_RowFct row);
// kind: 1 delete icon, 2 insert icon, 3 append icon, 4 row numbers.
void Tab_SetOption(int table, int kind, int dx, int dy);
void Tab_SetMaxRows(int table, int maximum);
void Tab_SetNewRow(int table, const void* record);
void Tab_AppendRow(int table, const void* record);
// flags: bit 1 sortable, bit 2 fillable; null format: "%14.8f".  offset: byte offset of the
// column's double in the row record.
void Tab_AddColumn(int table, int x, int y, int width, int flags, const char* format, int offset);
void Tab_Move(int table, int top, int left);
// Sets the width of the table's rows (their right edge from their left), e.g. after its columns
// were laid out anew.
void Tab_SetWidth(int table, int width);
int Tab_RowCount(int table);  // number of rows (0 for no table)
void* Tab_FirstRow(int table);
void* Tab_NextRow(int table);
int Tab_RowIndex(int table, const void* record);  // index of the row holding the record; 0 when none
void Tab_ClearRows(int table);
void Tab_Delete(int table);
void Tab_DeleteOfArea(int area);
void Tab_Fill(int table);
// 0 not the table's event, 1 handled, 2 rows deleted, inserted or appended.
int Tab_Event(int table);

// The column menu's actions on a column (given by its number in the order added, from 0).
// Sorting exchanges the records' contents; equal values stay in place.
void Tab_SortColumn(int table, int column, int ascending);
// Fills the column: whole != 0 every row k (from 0) gets start + k * increment; else from the
// first integer row number not below `first` (at least 1) up to `last`.
void Tab_FillColumn(int table, int column, int whole, double first, double last, double start, double increment);
// The dialog "Tabellenspalte belegen" for a column; 1 when filled.
int Tab_SpalteBelegen(int table, int column);

void Tab_ResetState();
