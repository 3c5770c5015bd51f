// representation.cpp: the signs of a representation in the head of an input.
#include "common/representation.h"

namespace algol {

namespace {

// Character classes of the "C" locale; bytes 0x80 to 0xFF belong to none.
bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
int to_lower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// The head with its bytes as unsigned values, -1 past its end.
struct text {
    std::string_view s;
    int at(size_t k) const { return k < s.size() ? (unsigned char)s[k] : -1; }
    // The line of offset k: a newline, a carriage return, or both, end a line.
    int line_at(size_t k) const
    {
        int line = 1;
        for (size_t i = 0; i < k && i < s.size(); i++)
            if (s[i] == '\n' || (s[i] == '\r' && at(i + 1) != '\n'))
                line++;
        return line;
    }
    // A letter followed by U+0332 COMBINING LOW LINE, 0xCC 0xB2 in UTF-8.
    bool underlined(size_t k) const { return is_letter(at(k)) && at(k + 1) == 0xCC && at(k + 2) == 0xB2; }
};

// Symbols of the publication representation that no other representation
// has outside strings: times, divide, less or equal, greater or equal, not
// equal, the ten of exponents, and, or, not, implies, equivalent, up arrow.
constexpr std::string_view publication_symbols[] = {
    "\u00d7", "\u00f7", "\u2264", "\u2265", "\u2260", "\u23e8",
    "\u2227", "\u2228", "\u00ac", "\u2283", "\u2261", "\u2191",
};

// read_first: the first symbol, after a byte order mark, white space and labels.
first_symbol read_first(const text &t)
{
    first_symbol first;
    size_t i = t.s.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    for (;;) {
        while (is_space(t.at(i)))
            i++;
        first.line = t.line_at(i);
        int c = t.at(i);
        if (c == '\'') {
            // quoted word: "'" { letter | white space } "'"
            size_t k = i + 1;
            for (; is_letter(t.at(k)) || is_space(t.at(k)); k++)
                if (is_letter(t.at(k)))
                    first.word += (char)to_lower(t.at(k));
            if (t.at(k) == '\'' && !first.word.empty())
                first.kind = first_kind::quoted_word;
            else
                first.word.clear();
            return first;
        }
        if (t.underlined(i)) {
            first.kind = first_kind::underlined;
            return first;
        }
        if (!is_letter(c))
            return first;
        // plain word: letter { letter | digit }, or a label when a colon follows
        size_t k = i;
        while (is_letter(t.at(k)) || is_digit(t.at(k)))
            k++;
        size_t after = k;
        while (t.at(after) == ' ' || t.at(after) == '\t')
            after++;
        if (t.at(after) == ':' && t.at(after + 1) != '=') {
            i = after + 1;
            continue;
        }
        first.kind = first_kind::plain_word;
        first.word = t.s.substr(i, k - i);
        first.blank_after = is_space(t.at(k));
        return first;
    }
}

} // namespace

head_signs read_head_signs(std::string_view head)
{
    text t{head};
    head_signs signs;
    for (size_t i = 0; i < head.size(); i++)
        if (t.underlined(i)) {
            signs.underlined = {t.line_at(i), i, {}};
            break;
        }
    signs.first = read_first(t);
    // Further signs, outside the strings of the reference representation
    // (and of the others, which write strings between double quotes too).
    bool in_string = false;
    for (size_t i = 0; i < head.size() && !(signs.quoted_end && signs.publication_symbol); i++) {
        if (head[i] == '"')
            in_string = !in_string;
        if (in_string)
            continue;
        if (!signs.quoted_end && head[i] == '\'' && to_lower(t.at(i + 1)) == 'e' && to_lower(t.at(i + 2)) == 'n' &&
            to_lower(t.at(i + 3)) == 'd' && t.at(i + 4) == '\'')
            signs.quoted_end = {t.line_at(i), i, {}};
        if (!signs.publication_symbol)
            for (std::string_view symbol : publication_symbols)
                if (head.substr(i, symbol.size()) == symbol)
                    signs.publication_symbol = {t.line_at(i), i, symbol};
    }
    return signs;
}

bool opening_keyword(std::string_view word)
{
    constexpr std::string_view words[] = {"begin", "comment", "procedure", "real", "integer", "Boolean", "boolean"};
    for (std::string_view w : words)
        if (w == word)
            return true;
    return false;
}

bool capitals_keyword(std::string_view word)
{
    std::string lower;
    for (char ch : word) {
        if (ch < 'A' || ch > 'Z')
            return false;
        lower += (char)to_lower(ch);
    }
    return opening_keyword(lower);
}

look look_at(std::string_view head)
{
    head_signs signs = read_head_signs(head);
    const first_symbol &first = signs.first;
    if (signs.underlined)
        return {looks::publication, signs.underlined.line, "underlined keyword"};
    if (first.kind == first_kind::quoted_word && opening_keyword(first.word))
        return {looks::classic, first.line, first.word};
    if (first.kind == first_kind::plain_word && first.blank_after && opening_keyword(first.word))
        return {looks::plain, first.line, first.word};
    if (first.kind == first_kind::plain_word && first.blank_after && capitals_keyword(first.word))
        return {looks::capitals, first.line, first.word};
    const sign &end = signs.quoted_end, &symbol = signs.publication_symbol;
    if (end && (!symbol || end.at < symbol.at))
        return {looks::classic, end.line, "end"};
    if (symbol)
        return {looks::publication, symbol.line, std::string(symbol.text)};
    return {};
}

} // namespace algol
