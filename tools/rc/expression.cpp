/*
 * Evaluates integer expressions by recursive descent, directly from a token source. Value calls
 * Or, which calls And, Sum and Unary in turn, so the operators bind more tightly at each step, and
 * a parenthesis starts again at Or. In "1 | 2 & 3 + 1" the sum is 4, 2 & 4 is 0 and the result is
 * 1. The loops peek before they take an operator, so a token that does not belong stays for the
 * caller.
 */
#include "tools/rc/expression.h"

#include "tools/rc/diagnostic.h"

namespace rc {

TokenList::TokenList(std::vector<Token> tokens, Location end) : tokens_(std::move(tokens)) {
    end_.kind = TokenKind::End;
    end_.where = std::move(end);
}

const Token& TokenList::Peek() {
    return next_ < tokens_.size() ? tokens_[next_] : end_;
}

// Past the last token the position stays put, so End can be read any number of times.
Token TokenList::Next() {
    return next_ < tokens_.size() ? tokens_[next_++] : end_;
}

ExpressionReader::ExpressionReader(TokenSource& tokens, const Symbols& symbols)
    : tokens_(tokens), symbols_(symbols) {}

int64_t ExpressionReader::Value() {
    return Or();
}

// Applies the terms from left to right to the initial style, and NOT clears the bits of its term.
// From 0x50, "NOT 0x10 | 0x3" gives 0x40 and then 0x43. Terms are read with And, which leaves the
// '|' to this loop.
uint32_t ExpressionReader::Style(uint32_t initial) {
    uint32_t style = initial;
    for (;;) {
        const bool clear = tokens_.Peek().IsKeyword("NOT");
        if (clear) {
            tokens_.Next();
        }
        const auto bits = static_cast<uint32_t>(And());
        style = clear ? (style & ~bits) : (style | bits);
        if (!tokens_.Peek().IsPunct('|')) {
            return style;
        }
        tokens_.Next();
    }
}

int64_t ExpressionReader::Or() {
    int64_t value = And();
    while (tokens_.Peek().IsPunct('|')) {
        tokens_.Next();
        value |= And();
    }
    return value;
}

int64_t ExpressionReader::And() {
    int64_t value = Sum();
    while (tokens_.Peek().IsPunct('&')) {
        tokens_.Next();
        value &= Sum();
    }
    return value;
}

int64_t ExpressionReader::Sum() {
    int64_t value = Unary();
    for (;;) {
        if (tokens_.Peek().IsPunct('+')) {
            tokens_.Next();
            value += Unary();
        } else if (tokens_.Peek().IsPunct('-')) {
            tokens_.Next();
            // Subtracting in the loop groups from the left: 10 - 3 - 2 is 5.
            value -= Unary();
        } else {
            return value;
        }
    }
}

int64_t ExpressionReader::Unary() {
    Token token = tokens_.Next();
    switch (token.kind) {
    case TokenKind::Number:
        return token.number;
    case TokenKind::Name: {
        // Tested before the symbol lookup, so that a misplaced NOT gets its own message and not
        // "unknown name".
        if (token.IsKeyword("NOT")) {
            throw CompileError(token.where, "NOT may only stand before a term of a style");
        }
        auto symbol = symbols_.find(token.text);
        if (symbol == symbols_.end()) {
            throw CompileError(token.where, "unknown name '" + token.text + "'");
        }
        return symbol->second;
    }
    case TokenKind::Punct:
        if (token.IsPunct('-')) {
            // The sign takes only the next operand, so "-2 + 5" is 3.
            return -Unary();
        }
        if (token.IsPunct('~')) {
            return ~Unary();
        }
        if (token.IsPunct('(')) {
            const int64_t value = Or();
            const Token close = tokens_.Next();
            if (!close.IsPunct(')')) {
                throw CompileError(close.where, "expected ')' but found " + close.Describe());
            }
            return value;
        }
        break;
    case TokenKind::Invalid:
        // For an invalid token the text is itself the error message.
        throw CompileError(token.where, token.text);
    default:
        break;
    }
    throw CompileError(token.where, "expected a number but found " + token.Describe());
}

// Both bounds are allowed. The value is returned unchanged, so a check can wrap an expression.
int64_t CheckRange(int64_t value, int64_t low, int64_t high, const char* what,
                   const Location& where) {
    if (value < low || value > high) {
        throw CompileError(where, std::string(what) + " must lie from " + std::to_string(low) +
                                      " to " + std::to_string(high) + ", not " +
                                      std::to_string(value));
    }
    return value;
}

} // namespace rc
