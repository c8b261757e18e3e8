// Where the expression reader and the script parser take their tokens from: the script's
// preprocessed stream, or a fixed list (the right-hand side of a constant in a header).
#pragma once

#include "tools/rc/lexer.h"

#include <vector>

namespace rc {

class TokenSource {
  public:
    virtual ~TokenSource() = default;
    virtual const Token& Peek() = 0;
    virtual Token Next() = 0;
};

class TokenList : public TokenSource {
  public:
    explicit TokenList(std::vector<Token> tokens, Location end);
    const Token& Peek() override;
    Token Next() override;

  private:
    std::vector<Token> tokens_;
    size_t next_ = 0;
    Token end_;
};

} // namespace rc
