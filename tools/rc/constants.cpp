/*
 * Scans the tokens of a C++ header for "inline constexpr" declarations and evaluates each
 * initializer with ExpressionReader. Names are stored as they are found, so a later constant can
 * use an earlier one.
 */
#include "tools/rc/constants.h"

#include "tools/rc/diagnostic.h"

namespace rc {

void ReadConstants(const std::string& path, const FileLoader& loader, Symbols& symbols) {
    const std::optional<std::string> text = loader(path);
    if (!text) {
        throw CompileError({path, 0}, "cannot open the constants header");
    }
    Lexer lexer(*text, path);
    Token previous;
    for (Token token = lexer.Next(); token.kind != TokenKind::End; token = lexer.Next()) {
        const bool declaration = previous.IsKeyword("inline") && token.text == "constexpr";
        previous = token;
        if (!declaration) {
            continue;
        }
        // TYPE NAME = ... ; the name is the last word before '='.
        std::string name;
        Token t = lexer.Next();
        while (t.kind == TokenKind::Name) {
            name = t.text;
            t = lexer.Next();
        }
        if (!t.IsPunct('=') || name.empty()) {
            continue;
        }
        std::vector<Token> value;
        for (t = lexer.Next(); t.kind != TokenKind::End && !t.IsPunct(';'); t = lexer.Next()) {
            value.push_back(t);
        }
        // The end of the list carries the position of the token that closed the value, so an error
        // there still has a place.
        TokenList list(std::move(value), t.where);
        try {
            ExpressionReader reader(list, symbols);
            const int64_t result = reader.Value();
            // A value counts only if the reader used all of it: "1 << 3" stops after 1 with tokens
            // left, so it is not stored.
            if (list.Peek().kind == TokenKind::End) {
                symbols[name] = result;
            }
        } catch (const CompileError&) {
            // Not a plain integer expression (a cast, a function call): not a style name.
        }
        previous = t;
    }
}

} // namespace rc
