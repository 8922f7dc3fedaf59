// Origin of extremes: for every value of a result block, the chain of records that says which
// check, rule, collective, group, action or load case it comes from and with which factors.
// All entries of one table live in one pool; an item is a singly linked chain in that pool and
// the free entries form one more chain, headed by the last item of the table.
// Functions returning int give 1 on success and 0 on failure (a null argument, a table without room, a broken chain, a
// bad block) unless their comment says otherwise.
#pragma once

#include <cstdio>
#include <vector>

struct Extremierung;
struct Lastkollektiv;
struct LastkollektivGruppe;
struct Nachweis;
struct Extr_Result_Info;

// Kind bits of an origin record.
constexpr int kExtrNachweis = 0x8000;
constexpr int kExtrExtremierung = 0x10000;
constexpr int kExtrLastkollektiv = 0x20000;
constexpr int kExtrLkGruppe = 0x40000;
constexpr int kExtrTeilEinwirkung = 0x2000;
constexpr int kExtrEinwirkung = 0x4000;
constexpr int kExtrKombiLastkollektiv = 0x1000;
constexpr int kExtrReferenz = 0x10000000;
constexpr int kExtrZusammengesetzt = 0x20000000;
constexpr int kExtrOhneLastkollektiv = 0x8000000;
constexpr int kExtrMitElementen = 0x40000000;

// Options of the origin text.
constexpr int kExtrTextOhneNachweise = 1;
constexpr int kExtrTextOhneExtremierungen = 2;
constexpr int kExtrTextOhneLastkollektive = 4;
constexpr int kExtrTextMitKomponente = 8;
constexpr int kExtrTextOhneGruppen = 16;

struct Extr_Origin_Record {
    int kind = 0;            // kind bits
    float factor1 = 0.0f;    // factor 1, or a component index
    float factor2 = 0.0f;    // factor 2, or a side / member index
    void* object = nullptr;  // model object, an Extr_Result_Item or an Extr_Origin_Composite
};

struct Extr_Result_Item {
    int count = 0;
    int first = -1;
    int last = -1;
    Extr_Result_Info* table = nullptr;
};

struct Extr_Pool_Entry {
    Extr_Origin_Record record;
    int next = -1;
};

struct Extr_Origin_Composite {
    Extr_Result_Item* item = nullptr;  // nested item, or null
    int component = 0;
    int side = 0;
    Lastkollektiv* collective = nullptr;
    Extremierung* rule = nullptr;
    LastkollektivGruppe* group = nullptr;
    Nachweis* check = nullptr;
};

struct Extr_Result_Info {
    int rows = 0;
    int components = 0;
    int extra = 0;
    int perRow = 0;
    int maxChain = 0;
    int capacity = 0;
    std::vector<Extr_Result_Item> items;  // rows x perRow items, then the free-list header
    Extr_Result_Item* freeHeader = nullptr;
    std::vector<Extr_Pool_Entry> pool;
};

// The int functions of the table and its items return 1 on success and 0 on failure (a null or
// unusable argument, no memory, a broken chain, a failed write or read); Sprint_Extr_Result_Item
// and Extr_Result_Info_Dummy say their own.
int Init_Extr_Result_Info(int rows, int components, int extra, Extr_Result_Info* table);
Extr_Result_Info* Create_Extr_Result_Info(int rows, int components, int extra);
void Free_Extr_Result_Info(Extr_Result_Info* table);
void Destroy_Extr_Result_Info(Extr_Result_Info* table);
int Reset_Extr_Result_Info(Extr_Result_Info* table);

// side 1: max, any other value: min.
Extr_Result_Item* Get_Extr_Result_Item(Extr_Result_Info* table, int row, int component, int side);
Extr_Result_Item* Get_Extr_Result_RowItem(Extr_Result_Info* table, int row, int k);

// The item operations: 1 on success, 0 on failure (a null item, no room in the pool).
int Add_Extr_Result_Item(const Extr_Origin_Record* record, Extr_Result_Item* item);
int Set_Extr_Result_Item(const Extr_Origin_Record* record, Extr_Result_Item* item);
int Insert_Extr_Result_Item(const Extr_Origin_Record* record, Extr_Result_Item* item);
int Copy_Extr_Result_Item(const Extr_Result_Item* source, Extr_Result_Item* destination, float factor);
int Merge_Extr_Result_Item(const Extr_Result_Item* source, Extr_Result_Item* destination, float factor);
int Clear_Extr_Result_Item(Extr_Result_Item* item);
int Add_Extr_Result_Lastkollektiv(const Lastkollektiv* collective, Extr_Result_Item* item, float factor);
int Add_Extr_Result_Origin(Nachweis* check, Extremierung* rule, Lastkollektiv* collective, LastkollektivGruppe* group,
                           int component, int side, int kind, float factor1, float factor2, Extr_Result_Item* item);

// Binary block of a table; read back only by the run that wrote it, into the table that wrote it
// (references are stored as pointer-sized fields).  1 on success, 0 on a short write or read.
int Write_Extr_Result_Info(FILE* f, const Extr_Result_Info* table);
int Read_Extr_Result_Info(FILE* f, Extr_Result_Info* table);

// Origin label such as "Nw1:Ex2:Lk3:1.35*(Lf1+Lf2)+1.5*Ew4".  Returns the text length, or -1.
int Sprint_Extr_Result_Item(char* buffer, int size, const Extr_Result_Item* item, int options,
                            const char* const* componentNames);
// The label as lines of the given widths; 1 on success, 0 on a failed text or write.
int Print_Extr_Result_Item(FILE* f, const Extr_Result_Item* item, int options, const char* prefix, int firstWidth,
                           const char* continuationPrefix, int continuationWidth, char fill,
                           const char* const* componentNames);

// Entry point kept for the callers of the module; does nothing and returns 0.
int Extr_Result_Info_Dummy();
