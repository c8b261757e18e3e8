// The files zenorama-galaxy makes (pictures, tables, PDF jobs), written to the path the
// user gave, whatever is there.
#pragma once

#include <string>
#include <string_view>

// One output, from Open to Commit. What the path is (or, through symbolic links, names)
// decides how it is written:
// - nothing, or a regular file: replaced whole. The bytes go to a partial file in the
//   target's own folder, which takes the target's place in one rename once complete, so
//   that what was there stays until then; a link keeps its place and points at the new
//   file, which keeps the old one's permissions. No sync: an output can be made again
//   from its galaxy at any time, and a sync takes longer than making it.
// - a FIFO or a character device (/dev/null, a terminal): written into as it is, never
//   replaced.
// - anything else (a folder, a block device, a socket): refused.
// A killed run leaves its partial file; the next output into that folder removes it.
class OutputFile {
  public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile(); // an output not committed is taken back: its partial file goes

    // Makes the output ready to be written; path is the bytes of the name as given.
    // Returns the reason of a refusal or failure, empty when ready.
    std::string Open(const std::string& path);
    // Where the bytes go, open for writing.
    int Descriptor() const { return fd_; }
    // A name that opens the same file for writing, for writers that open files by name:
    // ASCII whatever bytes the folders' names have.
    std::string WritableName() const;
    // Writes bytes at the descriptor; the reason of a failure, empty on success.
    std::string Write(std::string_view bytes);
    // Puts the output in place (the rename) or ends the stream. Returns the reason of a
    // failure, empty on success; after a failure the target is as it was.
    std::string Commit();

  private:
    int fd_ = -1;
    int folder_ = -1;     // the target's folder (O_PATH), when it is replaced
    std::string partial_; // the partial file's name in that folder
    std::string target_;  // the target's name in that folder
};

// Writes bytes to the output at path as OutputFile does, or to standard output for "-".
// Returns the reason of a failure, empty on success.
std::string WriteOutput(const std::string& path, std::string_view bytes);

// Removes the partial files that killed runs left in the folder at folder: only those
// whose name has the prefix the outputs use, owned by this user, held by no run (the
// writer holds a lock on its partial file), and holding nothing or the start of a file
// zenorama-galaxy writes. Open calls it; a folder that cannot be read is left alone.
void RemoveKilledOutputs(int folder);

// Removes the file at path when it is what a killed print of an earlier version left
// beside its PDF (OUT.pdf.partial): a regular file of this user's holding nothing or the
// start of a PDF.
void RemoveEarlierPartial(const std::string& path);
