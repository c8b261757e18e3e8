/*
 * Turns the raw bytes of an argument into characters or into UTF-8 fit for a message. Both
 * functions walk the bytes through ForEachPiece and differ only in what they append for a good
 * sequence and for a bad byte.
 */
#include "argument_text.h"

#include "toolbox/utf8.h"

namespace {

// Calls valid(sequence, character) or invalid() for each piece of the argument.
template <typename Valid, typename Invalid>
void ForEachPiece(std::string_view argument, Valid valid, Invalid invalid) {
    for (size_t at = 0; at < argument.size();) {
        char32_t c = 0;
        const int length = DecodeUtf8Char(argument.substr(at), c);
        if (length > 0) {
            valid(argument.substr(at, size_t(length)), c);
            at += size_t(length);
        } else {
            invalid();
            // One byte is passed over, no more, so that a valid sequence right behind a stray byte
            // is still read: FF 41 gives one invalid piece, then 'A'.
            ++at;
        }
    }
}

} // namespace

std::u32string ArgumentCharacters(std::string_view argument) {
    std::u32string text;
    ForEachPiece(
        argument, [&](std::string_view, char32_t c) { text += c; }, [&] { text += U'\uFFFD'; });
    return text;
}

std::string ArgumentShown(std::string_view argument) {
    std::string text;
    ForEachPiece(
        argument, [&](std::string_view bytes, char32_t) { text += bytes; }, [&] { text += '?'; });
    return text;
}
