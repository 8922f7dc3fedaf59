// Lines of a folder that the spelling check must name (lines 4 and 5) and must let pass.
namespace {

const char* const kFlaeche = "Fläche [cm\xFD]";
const char* const kSpannung = "\xCC = %.2f";
const char* const kGamma = "\xC0";  // gamma of the symbol font
// 0x8C stands for a blank inside a typed-field text.
const char kLeer = '\x8C';
const char* const kSteuer = "\x1B[0m";
const char* const kKeinEscape = "C:\\x41";

}  // namespace
