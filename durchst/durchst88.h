// Punching check of slabs and footings after DIN 1045 (7.88), Abschnitt 22.5, with the column-head
// strengthenings of DAfStb Heft 240 and the reductions for edge columns and openings.
#pragma once
#include <string>

#include "durchst/durchst1.h"

struct DQM_ERGEBNIS_ALT {
    int Kegel = 0;        // the base circle of a footing reaches beyond a footing side
    int KegelUmfang = 0;  // 1 all side faces, 2 not all
    double h = 0, Qr = 0;
    int Lage = 0;
    double tau1zul = 0, Verh1 = 0, d0 = 0, muGerf1 = 0, das1 = 0;
    double tau2zul = 0, Verh2 = 0, Asbue = 0, AsbueDyn = 0, muGerf2 = 0, das2 = 0;
    double dAsx1 = 0, dAsy1 = 0;
    double dAsx2 = 0, dAsy2 = 0, Asbue2 = 0;
    int Innen = 0;
    double b = 0, d = 0, dcal = 0, dst = 0, dr = 0, dk = 0, redu = 0, u = 0, Ar = 0, sigmaBm = 0;
    double kappaEx = 0, ALf = 0, kappaLf = 0, taur = 0, taurcal = 0;
    double muMax = 0, mus = 0, muvi = 0, muG = 0, k1 = 0, k2 = 0, k1lim = 0, k1lim2 = 0, kappa1 = 0, kappa2 = 0;
    double mux = 0, muy = 0, asxmin = 0, asymin = 0;
    int muNegativ = 0;  // mu_s + mu_vi was below zero and was taken as 0
};

void InitDQM_ERGEBNIS_ALT(DQM_ERGEBNIS_ALT* r);
// d_st of load area i as the check takes it (1.13·(b·d_cal)^(1/2) of a rectangle).
double StuetzendurchmesserAlt(int i, const DQM* p);
double RundschnittUmfangAlt(int i, const DQM* p, double dr, double* redu, int* lage);
double AbzugsflaecheAlt(int i, const DQM* p, int lage, double r);
double AbstandAussparungAlt(int i, const DQM* p, int k);
double AussparungsflaecheAlt(int i, const DQM* p, double dst, double h);
// 1 when the point lies in one of the openings, else 0.
int PunktInAussparung(double x, double y, const DQM* p);
double NegQuotient(double a, double b);
// Always 0: the outcome stands in the record.
int DurchstanzNachweisAlt(int i, const DQM* p, double dst, double h, double u, const DQM_LAST* L, double kappaEx,
                          double Qr, double taurcal, const DQM_OPTION* o, DQM_ERGEBNIS_ALT* r);
// records: room for one record per column and one per inner perimeter.  0 done (the outcome of
// each check stands in its record), 100 when several load areas are to be checked
// together ("Noch nicht implementiert!").
int DurchstanzenDIN1045alt(const DQM* p, const DQM_LAST* L, const DQM_OPTION* o, DQM_ERGEBNIS_ALT* records);

// List section of the check of one case (records as DurchstanzenDIN1045alt filled them).
// The summary's point of a check that fails (it ends with its verdict); empty when it holds.
std::string ZavDurchstanzenAlt(FILE* list, double leftMargin, const DQM* p, const DQM_LAST* L, const DQM_OPTION* o,
                               const DQM_ERGEBNIS_ALT* records);
