// Numeric expressions of the script: numbers, names of constants, ( ), unary - and ~, and
// the binary + - & | with C's precedence. A style is a list of terms joined by |, each of
// which may be written NOT term: the terms are applied in order to a starting value, a plain
// term setting its bits and a NOT term clearing them ("EDITTEXT ..., NOT WS_BORDER").
#pragma once

#include "tools/rc/token_source.h"

#include <cstdint>
#include <map>
#include <string>

namespace rc {

using Symbols = std::map<std::string, int64_t>;

class ExpressionReader {
  public:
    ExpressionReader(TokenSource& tokens, const Symbols& symbols);

    int64_t Value();
    uint32_t Style(uint32_t initial);

  private:
    int64_t Or();
    int64_t And();
    int64_t Sum();
    int64_t Unary();

    TokenSource& tokens_;
    const Symbols& symbols_;
};

// Fails with a message naming `what` ("a control id") unless low <= value <= high.
int64_t CheckRange(int64_t value, int64_t low, int64_t high, const char* what,
                   const Location& where);

} // namespace rc
