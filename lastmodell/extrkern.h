// Superposition kernels of the extreme-value engine: linear superposition of plain result blocks
// and envelopes of extreme-value blocks (per row, for each leading component j, the whole vector
// of the state in which component j is smallest and largest), optionally keeping the origin of
// every extreme in an Extr_Result_Info table.  The kernels allocate nothing themselves and report
// nothing.
//
// Every kernel takes: source block, source column, n (components processed and the sub-row
// length), destination block, destination row, destination column, then factors, masks and origin
// arguments.  Source row i goes to destination row (destination row + i).
#pragma once

#include "lastmodell/extrinfo.h"

// A plain block: one vector of components per row.
struct Lin_Result_Block {
    double* values = nullptr;
    int rows = 0;
    int components = 0;
    int stride = 0;
};

// An extreme-value block: per row a min part and a max part of n x n values each.
struct Extr_Result_Block {
    double* values = nullptr;
    int rows = 0;
    int components = 0;
    int stride = 0;
    int minOffset = 0;
    int maxOffset = 0;
};

double* Lin_Row(const Lin_Result_Block* b, int r);
double* Extr_Min_Row(const Extr_Result_Block* b, int r);
double* Extr_Max_Row(const Extr_Result_Block* b, int r);

// Plain to plain.
void Lin_Copy_Lin(const Lin_Result_Block* src, int srcCol, int n, const Lin_Result_Block* dst, int dstRow, int dstCol,
                  double factor);
void Lin_Add_Lin(const Lin_Result_Block* src, int srcCol, int n, const Lin_Result_Block* dst, int dstRow, int dstCol,
                 double factor);
void Lin_Copy_Lin_Inf(const Lin_Result_Block* src, int srcCol, int n, const Lin_Result_Block* dst, int dstRow,
                      int dstCol, double factor, const Extr_Origin_Record* record, Extr_Result_Info* dstInfo);
void Lin_Add_Lin_Inf(const Lin_Result_Block* src, int srcCol, int n, const Lin_Result_Block* dst, int dstRow,
                     int dstCol, double factor, const Extr_Origin_Record* record, Extr_Result_Info* dstInfo);

// Plain to extreme.
void Lin_Init_Extr(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow, int dstCol,
                   double factor1, double factor2);
void Lin_Add_Extr(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow, int dstCol,
                  double factor1, double factor2);
void Lin_Alt_Extr(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow, int dstCol,
                  double factor1, double factor2);
void _Lin_Alt_Extr_Fct(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                       int dstCol, double factor1, double factor2);
void _Lin_Alt_Extr_Copy(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                        int dstCol);
void Lin_Init_Extr_Msk(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                       int dstCol, const int* srcMask, int* dstMask);
void Lin_Alt_Extr_Msk(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                      int dstCol, const int* srcMask, int* dstMask);
void Lin_Init_Extr_Inf(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                       int dstCol, double factor1, double factor2, const Extr_Origin_Record* record1,
                       const Extr_Origin_Record* record2, Extr_Result_Info* dstInfo);
void Lin_Add_Extr_Inf(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                      int dstCol, double factor1, double factor2, const Extr_Origin_Record* record1,
                      const Extr_Origin_Record* record2, Extr_Result_Info* dstInfo);
void Lin_Alt_Extr_Inf(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                      int dstCol, double factor1, double factor2, const Extr_Origin_Record* record1,
                      const Extr_Origin_Record* record2, Extr_Result_Info* dstInfo);
void Lin_Init_Extr_RowInf(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                          int dstCol, double factor1, double factor2, Extr_Result_Info* srcInfo,
                          Extr_Result_Info* dstInfo);
void Lin_Alt_Extr_RowInf(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                         int dstCol, double factor1, double factor2, Extr_Result_Info* srcInfo,
                         Extr_Result_Info* dstInfo);
void Lin_Init_Extr_Msk_RowInf(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                              int dstCol, const int* srcMask, int* dstMask, Extr_Result_Info* srcInfo,
                              Extr_Result_Info* dstInfo);
void Lin_Alt_Extr_Msk_RowInf(const Lin_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                             int dstCol, const int* srcMask, int* dstMask, Extr_Result_Info* srcInfo,
                             Extr_Result_Info* dstInfo);

// Extreme to extreme.
void Extr_Init_Extr(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                    int dstCol, double factor1, double factor2);
void Extr_Add_Extr(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                   int dstCol, double factor1, double factor2);
void Extr_Alt_Extr(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                   int dstCol, double factor1, double factor2);
void Extr_Init_Extr_Msk(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                        int dstCol, const int* srcMask, int* dstMask);
void Extr_Alt_Extr_Msk(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                       int dstCol, const int* srcMask, int* dstMask);
void Extr_Init_Extr_Inf(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                        int dstCol, double factor1, double factor2, Extr_Result_Info* srcInfo,
                        Extr_Result_Info* dstInfo);
void Extr_Add_Extr_Inf(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                       int dstCol, double factor1, double factor2, Extr_Result_Info* srcInfo,
                       Extr_Result_Info* dstInfo);
void Extr_Alt_Extr_Inf(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                       int dstCol, double factor1, double factor2, Extr_Result_Info* srcInfo,
                       Extr_Result_Info* dstInfo);
void Extr_Init_Extr_Msk_Inf(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                            int dstCol, const int* srcMask, int* dstMask, Extr_Result_Info* srcInfo,
                            Extr_Result_Info* dstInfo);
void Extr_Alt_Extr_Msk_Inf(const Extr_Result_Block* src, int srcCol, int n, const Extr_Result_Block* dst, int dstRow,
                           int dstCol, const int* srcMask, int* dstMask, Extr_Result_Info* srcInfo,
                           Extr_Result_Info* dstInfo);

// Selection step of the extreme-to-extreme kernels for one row and leading component.
struct Extr_Select_Factors_Data {
    double factor1 = 1.0;
    double factor2 = 1.0;
    const double* srcMax = nullptr;  // source max sub-row j
    const double* srcMin = nullptr;  // source min sub-row j
    int j = 0;
    double maxFactor = 0.0;  // results: factor and sub-row of the destination's max
    const double* maxRow = nullptr;
    double minFactor = 0.0;  // and of its min
    const double* minRow = nullptr;
};
void _Extr_Select_Factors(Extr_Select_Factors_Data* d);
