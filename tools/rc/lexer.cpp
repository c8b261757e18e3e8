/*
 * Cuts the text of one file into tokens, one for each call of Next. Next skips blanks and
 * comments, notes the line where the token starts, and picks a reader by the first character; the
 * readers move pos_ past what they take, and Make stamps the result with the noted line. Malformed
 * numbers and strings do not throw but come back as Invalid tokens that carry the message, so the
 * caller decides when to report them.
 */
#include "tools/rc/lexer.h"

#include "platform/codepage.h"

#include <cctype>

namespace rc {
namespace {

bool IsNameStart(char c) {
    // The character functions of the C library need a value in the range of unsigned char. A plain
    // char above 127 may be negative, hence the cast here and below.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    // Equal lengths are needed before the loop, which uses the index of a for b as well.
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string ToUpper(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

bool Token::IsKeyword(const char* keyword) const {
    return kind == TokenKind::Name && EqualsIgnoringCase(text, keyword);
}

std::string Token::Describe() const {
    switch (kind) {
    case TokenKind::End:
        return "end of file";
    case TokenKind::Name:
        return "'" + text + "'";
    case TokenKind::Number:
        // Shows the value, not the spelling: 0x40 in the script is reported as number 64.
        return "number " + std::to_string(number);
    case TokenKind::String:
        // The token holds Windows-1252 bytes, so they go back to UTF-8 for the message.
        return "string \"" + platform::AnsiToUtf8(text) + "\"";
    case TokenKind::Punct:
        return "'" + text + "'";
    case TokenKind::Directive:
        return "'#" + text + "'";
    case TokenKind::Invalid:
        return text;
    }
    return text;
}

Lexer::Lexer(std::string text, std::string file, int firstLine)
    : text_(std::move(text)), file_(std::move(file)), line_(firstLine), tokenLine_(firstLine) {}

// Past the end this gives '\0', which is no name character, digit or quote. The readers can
// therefore look ahead without a bounds check of their own.
char Lexer::Peek(size_t ahead) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
}

void Lexer::SkipSpaceAndComments() {
    while (pos_ < text_.size()) {
        char c = Peek();
        if (c == '\n') {
            ++line_;
            ++pos_;
            atLineStart_ = true;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++pos_;
        } else if (c == '/' && Peek(1) == '/') {
            // Stops before the line break, so that the branch above counts the line and sets
            // atLineStart_.
            while (pos_ < text_.size() && Peek() != '\n') {
                ++pos_;
            }
        } else if (c == '/' && Peek(1) == '*') {
            pos_ += 2;
            while (pos_ < text_.size() && !(Peek() == '*' && Peek(1) == '/')) {
                if (Peek() == '\n') {
                    ++line_;
                }
                ++pos_;
            }
            // A comment that is never closed runs to the end of the text, where two more steps
            // would put pos_ beyond it.
            pos_ = std::min(pos_ + 2, text_.size());
        } else {
            return;
        }
    }
}

Token Lexer::Make(TokenKind kind, std::string text) const {
    Token token;
    token.kind = kind;
    token.text = std::move(text);
    token.where = {file_, tokenLine_};
    return token;
}

Token Lexer::Next() {
    SkipSpaceAndComments();
    // Taken after the skipping and before the reading, so a token that spans lines, such as a
    // continued directive, is reported at its first line.
    tokenLine_ = line_;
    if (pos_ >= text_.size()) {
        // The end of a file that ends with a line break belongs to its last line.
        if (!text_.empty() && text_.back() == '\n' && tokenLine_ > 1) {
            --tokenLine_;
        }
        return Make(TokenKind::End, "");
    }
    // A '#' opens a directive only if no token came before it on its line; blanks in front of it
    // do no harm. Elsewhere it is plain punctuation. The flag is cleared here and set again at the
    // next line break.
    const bool lineStart = atLineStart_;
    atLineStart_ = false;
    const char c = Peek();
    if (c == '#' && lineStart) {
        return ReadDirective();
    }
    if (IsNameStart(c)) {
        return ReadName();
    }
    if (std::isdigit(static_cast<unsigned char>(c))) {
        return ReadNumber();
    }
    if (c == '"') {
        return ReadString();
    }
    ++pos_;
    return Make(TokenKind::Punct, std::string(1, c));
}

Token Lexer::ReadName() {
    const size_t start = pos_;
    while (IsNameChar(Peek())) {
        ++pos_;
    }
    return Make(TokenKind::Name, text_.substr(start, pos_ - start));
}

Token Lexer::ReadNumber() {
    const size_t start = pos_;
    // Takes letters and dots too, so that "12ab" or "1.5" becomes one bad number and not a number
    // followed by other tokens.
    while (IsNameChar(Peek()) || Peek() == '.') {
        ++pos_;
    }
    const std::string spelling = text_.substr(start, pos_ - start);
    size_t digitsEnd = spelling.size();
    // Drops the suffixes L and U in any mix. In "0x40L" digitsEnd goes from 5 to 4, and the digits
    // 4 and 0 give 4 * 16 + 0 = 64.
    while (digitsEnd > 0 && (spelling[digitsEnd - 1] == 'L' || spelling[digitsEnd - 1] == 'l' ||
                             spelling[digitsEnd - 1] == 'U' || spelling[digitsEnd - 1] == 'u')) {
        --digitsEnd;
    }
    const bool hex =
        spelling.size() > 2 && spelling[0] == '0' && (spelling[1] == 'x' || spelling[1] == 'X');
    const int base = hex ? 16 : 10;
    uint64_t value = 0;
    const size_t first = hex ? 2 : 0;
    // False when no digit is left, as in "0xL".
    bool valid = digitsEnd > first;
    for (size_t i = first; valid && i < digitsEnd; ++i) {
        const int digit = HexDigit(spelling[i]);
        if (digit < 0 || digit >= base) {
            valid = false;
        } else {
            value = value * base + digit;
            // Testing after each digit ends the loop long before the 64-bit value could overflow,
            // however long the spelling is.
            valid = value <= 0xFFFFFFFFull;
        }
    }
    if (!valid) {
        return Make(TokenKind::Invalid, "'" + spelling + "' is not a number from 0 to 0xFFFFFFFF");
    }
    Token token = Make(TokenKind::Number, spelling);
    token.number = static_cast<int64_t>(value);
    return token;
}

// "..." with the escapes \n \t \\ \" \xHH and a doubled "" for a quote. Text between the
// escapes is UTF-8 in the script and becomes Windows-1252, the program's own code page.
Token Lexer::ReadString() {
    ++pos_; // opening quote
    std::string bytes;
    std::string plain; // UTF-8 text not yet converted
    // Converts the text gathered so far as one run, so no multi-byte UTF-8 character is cut in
    // two. Converting back and comparing shows whether a character was lost on the way.
    auto flushPlain = [&]() -> bool {
        const std::string ansi = platform::Utf8ToAnsi(plain);
        const bool representable = platform::AnsiToUtf8(ansi) == plain;
        bytes += ansi;
        plain.clear();
        return representable;
    };
    // Skips the rest of the line, so the remains of a bad string are not read as tokens.
    auto fail = [&](const std::string& message) {
        while (pos_ < text_.size() && Peek() != '\n') {
            ++pos_;
        }
        return Make(TokenKind::Invalid, message);
    };
    for (;;) {
        const char c = Peek();
        if (pos_ >= text_.size() || c == '\n') {
            return fail("unterminated string");
        }
        ++pos_;
        if (c == '"') {
            if (Peek() == '"') {
                ++pos_;
                plain += '"';
                continue;
            }
            break;
        }
        if (c != '\\') {
            plain += c;
            continue;
        }
        // Must come before the escape is added, to keep the bytes in order. An escape writes
        // straight to bytes and is not converted: \xHH is one byte of the final string, whatever
        // its value.
        if (!flushPlain()) {
            return fail("text holds a character that Windows-1252 cannot show");
        }
        const char e = Peek();
        ++pos_;
        switch (e) {
        case 'n':
            bytes += '\n';
            break;
        case 't':
            bytes += '\t';
            break;
        case '\\':
            bytes += '\\';
            break;
        case '"':
            bytes += '"';
            break;
        case 'x': {
            const int high = HexDigit(Peek());
            const int low = HexDigit(Peek(1));
            if (high < 0 || low < 0) {
                return fail("\\x needs two hexadecimal digits");
            }
            pos_ += 2;
            // \x41 gives 4 * 16 + 1 = 65, the letter A.
            bytes += static_cast<char>(high * 16 + low);
            break;
        }
        default:
            return fail(std::string("unknown escape \\") + e);
        }
    }
    if (!flushPlain()) {
        return fail("text holds a character that Windows-1252 cannot show");
    }
    return Make(TokenKind::String, bytes);
}

Token Lexer::ReadDirective() {
    ++pos_; // #
    std::string line;
    while (pos_ < text_.size() && Peek() != '\n') {
        // A backslash at the end of a line joins the next line to the directive. The space keeps
        // the words on both sides apart, and line_ is counted here because SkipSpaceAndComments
        // does not see this break.
        if (Peek() == '\\' && Peek(1) == '\n') {
            pos_ += 2;
            ++line_;
            line += ' ';
            continue;
        }
        line += Peek();
        ++pos_;
    }
    // The closing line break is left unread, so the next call of Next finds it and sets
    // atLineStart_ for a directive on the following line.
    return Make(TokenKind::Directive, line);
}

} // namespace rc
