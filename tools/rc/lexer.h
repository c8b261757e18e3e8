// Splits the text of one file into tokens: names, numbers, strings, punctuation and
// preprocessor lines. Comments (// and /* */) and white space are dropped.
#pragma once

#include "tools/rc/diagnostic.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

enum class TokenKind {
    End,       // no more text
    Name,      // BEGIN, WS_CHILD, ZoomDlgBox ...
    Number,    // 12, 0x40, 7L
    String,    // "text", escapes decoded, converted to Windows-1252
    Punct,     // one character: , | + - ( ) { } ~ & and anything else
    Directive, // a line starting with #: text holds what follows the #
    Invalid,   // a malformed number or string: text holds the message
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text; // the name, the string's bytes, the punctuation, the directive
    int64_t number = 0;
    Location where;
    // Macros already expanded on the way to this token; they are not expanded again.
    std::vector<std::string> hiddenMacros;

    bool IsPunct(char c) const {
        return kind == TokenKind::Punct && text.size() == 1 && text[0] == c;
    }
    // Keywords of the script are matched regardless of case.
    bool IsKeyword(const char* keyword) const;
    std::string Describe() const; // for messages: 'BEGIN', "text", end of file ...
};

class Lexer {
  public:
    Lexer(std::string text, std::string file, int firstLine = 1);

    Token Next();
    const std::string& file() const { return file_; }

  private:
    char Peek(size_t ahead = 0) const;
    void SkipSpaceAndComments();
    Token ReadName();
    Token ReadNumber();
    Token ReadString();
    Token ReadDirective();
    Token Make(TokenKind kind, std::string text) const;

    std::string text_;
    std::string file_;
    size_t pos_ = 0;
    int line_;
    int tokenLine_;
    bool atLineStart_ = true;
};

bool EqualsIgnoringCase(const std::string& a, const std::string& b);
std::string ToUpper(std::string s);

} // namespace rc
