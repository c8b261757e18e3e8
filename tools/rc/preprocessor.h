// The token stream of a script with its preprocessor lines carried out: #include of further
// files (by a path relative to the including file), #define and #undef of object-like macros,
// #pragma once. Macros are expanded where their names appear.
#pragma once

#include "tools/rc/lexer.h"
#include "tools/rc/token_source.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rc {

// Reads a whole file; nullopt when it cannot be read. Tests hand in files from memory.
using FileLoader = std::function<std::optional<std::string>(const std::string& path)>;
FileLoader DiskLoader();

// The folder part of a path ("" for a bare name) and a path relative to a folder.
std::string DirectoryOf(const std::string& path);
std::string JoinPath(const std::string& directory, const std::string& relative);

class Preprocessor : public TokenSource {
  public:
    explicit Preprocessor(FileLoader loader);

    // Starts reading a file; `from` is where it was asked for (for the message if it is missing).
    void Open(const std::string& path, const std::optional<Location>& from = std::nullopt);

    Token Next() override;
    const Token& Peek() override;

    // Every file read so far, the first script included: what the output depends on.
    const std::vector<std::string>& filesRead() const { return filesRead_; }
    const FileLoader& loader() const { return loader_; }

  private:
    struct Macro {
        std::vector<Token> body;
        Location where;
    };

    Token NextExpanded();
    Token NextRaw();
    void Directive(const Token& directive);
    static bool SameBody(const std::vector<Token>& a, const std::vector<Token>& b);

    FileLoader loader_;
    std::vector<std::unique_ptr<Lexer>> files_;
    std::deque<Token> pending_; // tokens of macros being expanded
    std::map<std::string, Macro> macros_;
    std::set<std::string> onceFiles_;
    std::vector<std::string> filesRead_;
    std::optional<Token> peeked_;
};

} // namespace rc
