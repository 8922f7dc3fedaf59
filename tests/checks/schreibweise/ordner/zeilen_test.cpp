// A test may write any byte as an escape.
const char* const kErwartet = "cm\xFD";
