/*
 * Compresses image bytes into a raw deflate stream, with a match search suited to pictures.
 * DeflateMap turns the input into literals and matches, looking one pixel back, one row back and
 * at the last place with the same four-byte hash. Each time kBlockSymbols symbols have gathered,
 * WriteBlock counts them, derives Huffman codes with CodeLengths and Codes, and sends the code
 * tables followed by the symbols through a BitWriter. Each call starts with empty search state and
 * refers only to its own data, so pieces ended on a byte boundary can be joined, with only the
 * final one marked last.
 */
#include "map_deflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <queue>
#include <vector>

namespace {

constexpr size_t kMinMatch = 3;
constexpr size_t kMaxMatch = 258;
// Less one, the largest distance is 32767, which just fills the 15 bits a Symbol has for it.
constexpr size_t kMaxDistance = 32768;
constexpr int kHashBits = 14;
// Symbols gathered before they are written as one block with codes of its own.
constexpr size_t kBlockSymbols = size_t(1) << 15;

constexpr int kLiteralCodes = 286;
constexpr int kDistanceCodes = 30;
constexpr int kLengthCodes = 19;
constexpr int kMaxBits = 15;
// Lengths of these codes are sent in 3 bits each, so 7 is the highest possible.
constexpr int kMaxLengthBits = 7;

// A literal byte, or a match: bit 31 set, its length in bits 16 to 24 and its distance
// less one in bits 0 to 14.
using Symbol = uint32_t;
constexpr Symbol kMatch = 0x80000000u;

struct Code {
    uint16_t symbol;
    uint8_t extraBits;
    uint16_t extra;
};

// Lengths from 3 to 258. Beyond the first eight, each power of two is split into four codes and
// the low bits follow as extra bits. Length 20 gives l = 17 and n = 4, so code 257 + 12 + 0 = 269
// with 2 extra bits of value 1. Length 258 has a code to itself.
Code LengthCode(uint32_t length) {
    if (length == kMaxMatch) {
        return {285, 0, 0};
    }
    const uint32_t l = length - 3;
    if (l < 8) {
        return {uint16_t(257 + l), 0, 0};
    }
    const int n = std::bit_width(l) - 1;
    return {uint16_t(257 + 4 * (n - 1) + ((l >> (n - 2)) & 3)), uint8_t(n - 2),
            uint16_t(l & ((1u << (n - 2)) - 1))};
}

// Like LengthCode, but with two codes for each power of two. Distance 100 arrives as 99, so n = 6
// and the code is 12 + 1 = 13, with 5 extra bits of value 3.
Code DistanceCode(uint32_t distanceLessOne) {
    const uint32_t d = distanceLessOne;
    if (d < 4) {
        return {uint16_t(d), 0, 0};
    }
    const int n = std::bit_width(d) - 1;
    return {uint16_t(2 * n + ((d >> (n - 1)) & 1)), uint8_t(n - 1),
            uint16_t(d & ((1u << (n - 1)) - 1))};
}

// Huffman code lengths for the frequencies, none longer than limit. Deeper trees are
// made shallower by halving the frequencies until they fit. At least two symbols get a
// code, so that every tree is complete.
std::vector<uint8_t> CodeLengths(std::vector<uint32_t> freq, int limit) {
    int used = 0;
    for (uint32_t f : freq) {
        used += f != 0;
    }
    // In a block without matches all distance frequencies are zero; symbols 0 and 1 then get a
    // one-bit code each. The table must have at least two entries, or this would run past its end.
    for (size_t s = 0; used < 2; ++s) {
        if (freq[s] == 0) {
            freq[s] = 1;
            ++used;
        }
    }
    const size_t count = freq.size();
    std::vector<uint8_t> lengths(count);
    for (;;) {
        // Nodes: the symbols, then the inner nodes; parent links give the depths.
        std::vector<int> parent(2 * count, -1);
        using Entry = std::pair<uint64_t, int>;
        // Smallest frequency first; equal ones are ordered by node number, so the same input gives
        // the same tree.
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap;
        for (size_t s = 0; s < count; ++s) {
            if (freq[s]) {
                heap.emplace(freq[s], int(s));
            }
        }
        int next = int(count);
        while (heap.size() > 1) {
            auto [fa, a] = heap.top();
            heap.pop();
            auto [fb, b] = heap.top();
            heap.pop();
            parent[size_t(a)] = parent[size_t(b)] = next;
            heap.emplace(fa + fb, next++);
        }
        int deepest = 0;
        for (size_t s = 0; s < count; ++s) {
            int depth = 0;
            if (freq[s]) {
                // The root keeps parent -1, so the number of steps up to it is the code length.
                for (int n = parent[s]; n != -1; n = parent[size_t(n)]) {
                    ++depth;
                }
            }
            lengths[s] = uint8_t(depth);
            deepest = std::max(deepest, depth);
        }
        if (deepest <= limit) {
            return lengths;
        }
        // A used symbol never drops to 0 and so keeps its code. At worst all frequencies reach 1,
        // where 286 symbols make a tree 9 deep and 19 make one 5 deep, so the loop ends for both
        // limits.
        for (uint32_t& f : freq) {
            f = f ? std::max<uint32_t>(1, f >> 1) : 0;
        }
    }
}

// The canonical codes of the lengths, bit-reversed: deflate sends codes from their
// highest bit, into a stream read from the lowest.
std::vector<uint16_t> Codes(const std::vector<uint8_t>& lengths) {
    std::array<uint16_t, kMaxBits + 2> counts{}, next{};
    for (uint8_t l : lengths) {
        ++counts[l];
    }
    // Unused symbols have length 0 and must not shift the first codes.
    counts[0] = 0;
    // Finds the first code of each length. Lengths {2, 1, 3, 3} give first codes 0, 2 and 6 for 1,
    // 2 and 3 bits, so the symbols get 10, 0, 110 and 111 before the reversal.
    for (int bits = 1, code = 0; bits <= kMaxBits + 1; ++bits) {
        code = (code + counts[size_t(bits - 1)]) << 1;
        next[size_t(bits)] = uint16_t(code);
    }
    std::vector<uint16_t> codes(lengths.size());
    for (size_t s = 0; s < lengths.size(); ++s) {
        if (const int l = lengths[s]) {
            uint32_t code = next[size_t(l)]++, reversed = 0;
            for (int i = 0; i < l; ++i, code >>= 1) {
                reversed = (reversed << 1) | (code & 1);
            }
            codes[s] = uint16_t(reversed);
        }
    }
    return codes;
}

// Collects bits from the lowest up and appends them to the string in groups of 32. Up to 31 bits
// can be pending, so finish must run before anything else is appended to the string.
class BitWriter {
  public:
    explicit BitWriter(std::string& out) : out_(out) {}
    void put(uint32_t bits, int count) {
        // Bits above count must be zero, or they would be ORed into the values that follow.
        acc_ |= uint64_t(bits) << filled_;
        filled_ += count;
        if (filled_ >= 32) {
            const auto word = uint32_t(acc_);
            const char bytes[4] = {char(word), char(word >> 8), char(word >> 16), char(word >> 24)};
            out_.append(bytes, 4);
            acc_ >>= 32;
            filled_ -= 32;
        }
    }
    // Writes what is left, the last byte padded with zero bits.
    void finish() {
        while (filled_ > 0) {
            out_.push_back(char(acc_));
            acc_ >>= 8;
            filled_ -= 8;
        }
        acc_ = 0;
        filled_ = 0;
    }

  private:
    std::string& out_;
    uint64_t acc_ = 0;
    int filled_ = 0;
};

// One block with dynamic codes for the symbols.
void WriteBlock(const std::vector<Symbol>& symbols, bool final, BitWriter& bits) {
    std::vector<uint32_t> literalFreq(kLiteralCodes), distanceFreq(kDistanceCodes);
    for (Symbol s : symbols) {
        if (s & kMatch) {
            ++literalFreq[LengthCode((s >> 16) & 0x1FF).symbol];
            ++distanceFreq[DistanceCode(s & 0x7FFF).symbol];
        } else {
            ++literalFreq[s];
        }
    }
    // The end-of-block symbol occurs once in every block and needs a code; it also keeps the
    // literal table at 257 entries or more.
    literalFreq[256] = 1;
    const std::vector<uint8_t> literalLengths = CodeLengths(literalFreq, kMaxBits);
    const std::vector<uint8_t> distanceLengths = CodeLengths(distanceFreq, kMaxBits);
    const std::vector<uint16_t> literalCodes = Codes(literalLengths);
    const std::vector<uint16_t> distanceCodes = Codes(distanceLengths);

    int literals = kLiteralCodes, distances = kDistanceCodes;
    while (literals > 257 && literalLengths[size_t(literals - 1)] == 0) {
        --literals;
    }
    while (distances > 1 && distanceLengths[size_t(distances - 1)] == 0) {
        --distances;
    }
    // Both tables of lengths, run-length coded: 16 repeats the last length 3 to 6 times,
    // 17 and 18 give 3 to 10 and 11 to 138 zeros.
    std::vector<uint8_t> all(literalLengths.begin(), literalLengths.begin() + literals);
    all.insert(all.end(), distanceLengths.begin(), distanceLengths.begin() + distances);
    struct Run {
        uint8_t symbol;
        uint8_t extra;
    };
    std::vector<Run> runs;
    std::vector<uint32_t> lengthFreq(kLengthCodes);
    for (size_t i = 0; i < all.size();) {
        const uint8_t value = all[i];
        size_t n = 1;
        while (i + n < all.size() && all[i + n] == value) {
            ++n;
        }
        size_t left = n;
        if (value == 0) {
            // For example, 150 zeros become an 18 for 138 and an 18 for 12, while 140 leave two
            // zeros that are written singly below.
            while (left >= 11) {
                const size_t take = std::min<size_t>(left, 138);
                runs.push_back({18, uint8_t(take - 11)});
                left -= take;
            }
            if (left >= 3) {
                runs.push_back({17, uint8_t(left - 3)});
                left = 0;
            }
        } else {
            // Symbol 16 repeats the previous length, so the value itself goes first. Nine 8s
            // become one 8, a 16 for six more and two single 8s.
            runs.push_back({value, 0});
            --left;
            while (left >= 3) {
                const size_t take = std::min<size_t>(left, 6);
                runs.push_back({16, uint8_t(take - 3)});
                left -= take;
            }
        }
        for (; left > 0; --left) {
            runs.push_back({value, 0});
        }
        i += n;
    }
    for (const Run& r : runs) {
        ++lengthFreq[r.symbol];
    }
    const std::vector<uint8_t> lengthLengths = CodeLengths(lengthFreq, kMaxLengthBits);
    const std::vector<uint16_t> lengthCodes = Codes(lengthLengths);
    // The order deflate prescribes for these lengths. Trailing zeros are left out, but at least
    // four entries are sent because the count is stored less 4.
    static constexpr uint8_t kOrder[kLengthCodes] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                     11, 4,  12, 3, 13, 2, 14, 1, 15};
    int sent = kLengthCodes;
    while (sent > 4 && lengthLengths[kOrder[sent - 1]] == 0) {
        --sent;
    }

    bits.put(final ? 1 : 0, 1);
    bits.put(2, 2); // dynamic codes
    bits.put(uint32_t(literals - 257), 5);
    bits.put(uint32_t(distances - 1), 5);
    bits.put(uint32_t(sent - 4), 4);
    for (int i = 0; i < sent; ++i) {
        bits.put(lengthLengths[kOrder[i]], 3);
    }
    static constexpr int kRunExtraBits[3] = {2, 3, 7};
    // The reader knows the number of lengths from the header, so a run may cross from the literal
    // table into the distance table.
    for (const Run& r : runs) {
        bits.put(lengthCodes[r.symbol], lengthLengths[r.symbol]);
        if (r.symbol >= 16) {
            bits.put(r.extra, kRunExtraBits[r.symbol - 16]);
        }
    }
    for (Symbol s : symbols) {
        if (s & kMatch) {
            // The same mapping as in the count above, so each symbol sent has a code. Extra bits
            // follow their code directly and are not reversed.
            const Code length = LengthCode((s >> 16) & 0x1FF);
            bits.put(literalCodes[length.symbol], literalLengths[length.symbol]);
            bits.put(length.extra, length.extraBits);
            const Code distance = DistanceCode(s & 0x7FFF);
            bits.put(distanceCodes[distance.symbol], distanceLengths[distance.symbol]);
            bits.put(distance.extra, distance.extraBits);
        } else {
            bits.put(literalCodes[s], literalLengths[s]);
        }
    }
    bits.put(literalCodes[256], literalLengths[256]);
}

// How many bytes from a equal those from b (b before a), up to max.
size_t MatchLength(const uint8_t* a, const uint8_t* b, size_t max) {
    size_t n = 0;
    while (n + 8 <= max) {
        uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (x != y) {
            // With little-endian loads the lowest differing bit lies in the first differing byte:
            // bit 17 means that 17 / 8 = 2 more bytes are equal.
            return n + size_t(std::countr_zero(x ^ y) / 8);
        }
        n += 8;
    }
    while (n < max && a[n] == b[n]) {
        ++n;
    }
    return n;
}

// Reads four bytes, so the caller must have that many left. The top kHashBits bits of the product
// index the table.
uint32_t Hash(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return (v * 2654435761u) >> (32 - kHashBits);
}

} // namespace

// Appends to out. The values pixel and row are distances in bytes, and 0 turns that candidate off.
void DeflateMap(const uint8_t* data, size_t size, size_t pixel, size_t row, bool last,
                std::string& out) {
    // Where each hash of four bytes was last seen, plus one (0: not yet).
    std::vector<uint32_t> seen(size_t(1) << kHashBits);
    std::vector<Symbol> symbols;
    symbols.reserve(std::min(size, kBlockSymbols));
    out.reserve(out.size() + size / 8);
    BitWriter bits(out);
    const size_t candidates[2] = {pixel, row};
    for (size_t i = 0; i < size;) {
        const size_t max = std::min(kMaxMatch, size - i);
        size_t best = 0, distance = 0;
        if (max >= kMinMatch) {
            for (size_t d : candidates) {
                // A match may be longer than its distance. Ten equal pixels of three different
                // bytes become three literals and one match of 27 at distance 3.
                if (d != 0 && d <= i && d <= kMaxDistance && data[i] == data[i - d]) {
                    const size_t n = MatchLength(data + i, data + i - d, max);
                    if (n > best) {
                        best = n;
                        distance = d;
                    }
                }
            }
            // A match that already reaches max cannot be beaten, so the hash is skipped and this
            // position is not recorded.
            if (best < max && max >= 4) {
                uint32_t& slot = seen[Hash(data + i)];
                const size_t at = slot;
                // The newest position replaces the older one even if that one yields no match.
                slot = uint32_t(i + 1);
                // Different bytes can share a slot, so the hash is only a hint and MatchLength
                // decides.
                if (at != 0 && i - (at - 1) <= kMaxDistance && data[at - 1] == data[i]) {
                    const size_t n = MatchLength(data + i, data + at - 1, max);
                    if (n > best) {
                        best = n;
                        distance = i - (at - 1);
                    }
                }
            }
        }
        if (best >= kMinMatch) {
            symbols.push_back(kMatch | Symbol(best << 16) | Symbol(distance - 1));
            // Positions inside the match are skipped and never enter the hash table.
            i += best;
        } else {
            symbols.push_back(data[i]);
            ++i;
        }
        if (symbols.size() == kBlockSymbols) {
            // Here i is already past the symbol, so i == size shows that this full block is also
            // the end of the data.
            WriteBlock(symbols, last && i == size, bits);
            symbols.clear();
        }
    }
    // If a full block has just ended the data with last set, it carried the final mark and nothing
    // is left to write. Empty input still needs a block.
    if (!symbols.empty() || size == 0 || !last) {
        WriteBlock(symbols, last, bits);
    }
    if (!last) {
        // An empty stored block brings the data to a byte boundary.
        bits.put(0, 3);
        bits.finish();
        // The length 0 and its complement, as a stored block requires. The explicit 4 is needed
        // because the text starts with zero bytes.
        out.append("\x00\x00\xFF\xFF", 4);
    }
    bits.finish();
}
