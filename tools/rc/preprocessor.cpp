/*
 * Merges the script and its includes into one stream of macro-expanded tokens. Tokens come first
 * from macro bodies waiting in pending_, then from the innermost open file on the files_ stack.
 * Directives are carried out as reading reaches them, so a definition affects only names read
 * after it. Open has to come first: with no file on the stack the stream yields just End.
 */
#include "tools/rc/preprocessor.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rc {
namespace {

constexpr size_t kMaxIncludeDepth = 32;

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

} // namespace

FileLoader DiskLoader() {
    return [](const std::string& path) -> std::optional<std::string> {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            return std::nullopt;
        }
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
}

// The slash stays on the result, so JoinPath can simply append: "res/main.rc" gives "res/".
std::string DirectoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string JoinPath(const std::string& directory, const std::string& relative) {
    const std::string joined =
        relative.empty() || relative[0] == '/' ? relative : directory + relative;
    // "res/sub/../ids.h" and "res/ids.h" are one file, for #pragma once and for messages.
    return std::filesystem::path(joined).lexically_normal().string();
}

Preprocessor::Preprocessor(FileLoader loader) : loader_(std::move(loader)) {}

void Preprocessor::Open(const std::string& path, const std::optional<Location>& from) {
    // Paths are compared as text, so this relies on JoinPath having reduced different spellings of
    // an include to one.
    if (onceFiles_.count(path) != 0) {
        return;
    }
    if (files_.size() >= kMaxIncludeDepth) {
        throw CompileError(from.value_or(Location{path, 0}), "includes nested too deeply");
    }
    std::optional<std::string> text = loader_(path);
    if (!text) {
        if (from) {
            throw CompileError(*from, "cannot open '" + path + "'");
        }
        throw CompileError({path, 0}, "cannot open the file");
    }
    // Recorded only after a successful load, and again on each further inclusion, so a path can
    // appear twice.
    filesRead_.push_back(path);
    files_.push_back(std::make_unique<Lexer>(std::move(*text), path));
}

// The reference holds until the following Next(), which empties the buffer. Looking ahead may
// already open an include or change the macros, since directives are met on the way to the token.
const Token& Preprocessor::Peek() {
    if (!peeked_) {
        peeked_ = NextExpanded();
    }
    return *peeked_;
}

Token Preprocessor::Next() {
    if (peeked_) {
        Token token = std::move(*peeked_);
        peeked_.reset();
        return token;
    }
    return NextExpanded();
}

Token Preprocessor::NextExpanded() {
    for (;;) {
        Token token = NextRaw();
        if (token.kind != TokenKind::Name) {
            return token;
        }
        auto macro = macros_.find(token.text);
        // Names this token was expanded from are left alone, which ends recursion: with "#define A
        // A + 1", A becomes "A + 1" and the inner A stays.
        const auto& hidden = token.hiddenMacros;
        if (macro == macros_.end() ||
            std::find(hidden.begin(), hidden.end(), token.text) != hidden.end()) {
            return token;
        }
        // The body takes the place of the name, with the name's location.
        for (auto body = macro->second.body.rbegin(); body != macro->second.body.rend(); ++body) {
            // The body is walked backwards because each push_front lands ahead of the one before,
            // leaving the tokens in order. The loop then rescans them, so macros inside a body
            // expand too; an empty body just moves on to the token after the name.
            Token copy = *body;
            copy.where = token.where;
            copy.hiddenMacros = hidden;
            copy.hiddenMacros.push_back(token.text);
            pending_.push_front(std::move(copy));
        }
    }
}

Token Preprocessor::NextRaw() {
    for (;;) {
        if (!pending_.empty()) {
            Token token = std::move(pending_.front());
            pending_.pop_front();
            return token;
        }
        if (files_.empty()) {
            Token end;
            end.kind = TokenKind::End;
            return end;
        }
        Token token = files_.back()->Next();
        if (token.kind == TokenKind::End) {
            if (files_.size() == 1) {
                return token; // the end of the script itself
            }
            // An include's End never reaches the caller; reading resumes in the including file
            // after its #include line.
            files_.pop_back();
            continue;
        }
        if (token.kind == TokenKind::Directive) {
            Directive(token);
            continue;
        }
        return token;
    }
}

void Preprocessor::Directive(const Token& directive) {
    Lexer line(directive.text, directive.where.file, directive.where.line);
    const Token keyword = line.Next();
    if (keyword.kind != TokenKind::Name) {
        throw CompileError(directive.where, "a preprocessor line needs a directive after '#'");
    }
    if (keyword.text == "define") {
        const Token name = line.Next();
        if (name.kind != TokenKind::Name) {
            throw CompileError(directive.where, "#define needs a name");
        }
        Macro macro;
        macro.where = directive.where;
        // The body is stored unexpanded, so names in it take the definitions in force where the
        // macro is used.
        for (Token t = line.Next(); t.kind != TokenKind::End; t = line.Next()) {
            if (t.kind == TokenKind::Invalid) {
                throw CompileError(t.where, t.text);
            }
            macro.body.push_back(std::move(t));
        }
        // Tokens don't show spacing, so the raw text decides: "#define F(x)" is refused, while
        // "#define N (1)" is a plain macro with a parenthesized body.
        if (!macro.body.empty() && macro.body.front().IsPunct('(') &&
            directive.text.find(name.text + "(") != std::string::npos) {
            throw CompileError(directive.where, "macros with parameters are not supported");
        }
        auto existing = macros_.find(name.text);
        if (existing != macros_.end() && !SameBody(existing->second.body, macro.body)) {
            const Location& first = existing->second.where;
            throw CompileError(directive.where, name.text + " is defined differently at " +
                                                    first.file + ":" + std::to_string(first.line));
        }
        macros_[name.text] = std::move(macro);
    } else if (keyword.text == "undef") {
        const Token name = line.Next();
        if (name.kind != TokenKind::Name) {
            throw CompileError(directive.where, "#undef needs a name");
        }
        macros_.erase(name.text);
    } else if (keyword.text == "include") {
        // The file name is cut from the raw text, not from tokens; 7 is the length of "include".
        const std::string rest = Trim(directive.text.substr(directive.text.find("include") + 7));
        std::string path;
        if (rest.size() >= 2 && ((rest.front() == '"' && rest.find('"', 1) != std::string::npos) ||
                                 (rest.front() == '<' && rest.find('>') != std::string::npos))) {
            const char close = rest.front() == '"' ? '"' : '>';
            // Anything after the closing mark is ignored. An empty name, "" or <>, leaves path
            // empty and is reported below.
            path = rest.substr(1, rest.find(close, 1) - 1);
        }
        if (path.empty()) {
            throw CompileError(directive.where, "#include needs a file name in quotes");
        }
        Open(JoinPath(DirectoryOf(directive.where.file), path), directive.where);
    } else if (keyword.text == "pragma") {
        if (line.Next().IsKeyword("once")) {
            onceFiles_.insert(directive.where.file);
        }
    } else {
        throw CompileError(directive.where, "unsupported directive #" + keyword.text);
    }
}

// Locations don't count, and bodies of different length are unequal.
bool Preprocessor::SameBody(const std::vector<Token>& a, const std::vector<Token>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Token& x, const Token& y) {
        return x.kind == y.kind && x.text == y.text;
    });
}

} // namespace rc
