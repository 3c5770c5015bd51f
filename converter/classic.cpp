// classic.cpp: the reader. It recognises the symbols of the classic
// representation - keywords between apostrophes, operators of one or two
// characters, strings between a grave accent and an apostrophe, comments -
// and passes each to put_sym. The free representations use all of it and
// differ only at letters (free.cpp) and inside pairs of characters.
#include "tuvolk.h"

namespace tuvolk {

// Passes the white space at c as it is, if flag is set.
void copy_spaces(int flag)
{
    if (!flag)
        return;
    while (is_space(c)) {
        put_sym(S_CHAR, c);
        get_char();
    }
}

// White space between the two characters of a pair: allowed, and written
// ahead of the symbol, in the classic representation; in the free and the
// publication ones it ends the first character's symbol.
static void skip_white_space() { copy_spaces(!free_coding && !unicode); }

static void one_char(int sym)
{
    put_sym(sym, 0);
    get_char();
}

// The character at c may be the first of a pair ending in `second`.
static void pair(int second, int pair_sym, int single_sym)
{
    get_char();
    skip_white_space();
    if (c == second) {
        one_char(pair_sym);
    } else {
        put_sym(single_sym, 0);
    }
}

// full stop: "." | ".." | "..=" | ".=" | ".," (with -s)
static void full_stop()
{
    get_char();
    skip_white_space();
    if (c == '.') {
        get_char();
        skip_white_space();
        if (c == '=')
            one_char(S_ASSIGN);
        else
            put_sym(S_COLON, 0);
    } else if (old_sc && c == ',') {
        one_char(S_SEMICOLON);
    } else if (c == '=') {
        one_char(S_ASSIGN);
    } else {
        put_sym(S_POINT, 0);
    }
}

// apostrophe word: "'" { letter | digit | punctuation | white space } "'"
// White space inside is written out before the word's symbol and does not
// count; only the first 11 characters are kept.
static void apostrophe_word()
{
    constexpr int MAX_WORD = 11;
    get_char();
    copy_spaces(1);
    if (old_ten && (c == '+' || c == '-' || is_digit(c))) {
        put_sym(S_TEN, 0);
        return;
    }
    char word[MAX_WORD + 1];
    int n = 0;
    while (c != '\'') {
        if (!is_alnum(c) && !is_punct(c)) {
            error("closing apostrophe missing");
            break;
        }
        if (n < MAX_WORD)
            word[n++] = (char)to_lower(c);
        get_char();
        copy_spaces(1);
    }
    word[n] = '\0';
    // Reported before the closing apostrophe is consumed, so that the message
    // names the word's line even when a line end follows it.
    int sym = find_word(word, IN_QUOTES);
    if (sym < 0)
        error("keyword `%s%s' not recognized", word, n == MAX_WORD ? "..." : "");
    if (c == '\'')
        get_char();
    if (sym < 0)
        return;
    put_sym(sym, 0);
    if (sym == S_COMMENT)
        copy_comment();
}

void pass_char(int ch)
{
    if (ch < 0x80 || !unicode) {
        put_sym(S_CHAR, ch);
        return;
    }
    char buf[8];
    for (const char *p = utf8(ch, buf); *p; p++)
        put_sym(S_CHAR, (unsigned char)*p);
}

static void pass_quote(int ch, int ch2)
{
    pass_char(ch);
    if (ch2 != 0)
        pass_char(ch2);
}

// string: open { character | string } close
// The text is copied as it is, backslash pairs included. When the quotes
// differ, a quote that opens a string inside a string opens a nested one, whose
// quotes are characters of the outer string; a closing quote closes the
// innermost. A string left open is closed at the end of the input.
void copy_string(int open, int open2, int close, int close2)
{
    put_sym(S_QUOTE, 0);
    int depth = 0;
    for (;;) {
        if (c == END_OF_INPUT)
            break;
        if (c == close || (c == open && open != close)) {
            int first = c;
            get_char();
            bool closes = first == close && (close2 == 0 || c == close2);
            bool opens = !closes && first == open && (open2 == 0 || c == open2);
            if (!closes && !opens) {
                pass_char(first); // the first of two characters, alone
                continue;
            }
            if (closes ? close2 != 0 : open2 != 0)
                get_char();
            if (closes && depth == 0)
                break;
            depth += closes ? -1 : 1;
            if (closes)
                pass_quote(close, close2);
            else
                pass_quote(open, open2);
            continue;
        }
        if (is_control(c)) {
            error("invalid control character 0x%02X in string", c);
            put_sym(S_CHAR, '?');
        } else if (c == '\\') {
            put_sym(S_CHAR, c);
            get_char();
            if (c == END_OF_INPUT)
                break;
            pass_char(c);
        } else if (c == '"') {
            // Only in a string opened by another quote: in the output the double
            // quote would end the string, so it is escaped.
            put_sym(S_CHAR, '\\');
            put_sym(S_CHAR, c);
        } else {
            pass_char(c);
        }
        get_char();
    }
    put_sym(S_UNQUOTE, 0);
}

// Copies the text of a comment up to its semicolon (or ".," with -s). The
// writer is in its comment state already; S_SEMICOLON ends it, also when the
// input ends first.
void copy_comment()
{
    if (is_alnum(c))
        put_sym(S_CHAR, ' ');
    while (c != END_OF_INPUT && c != ';') {
        if (old_sc && c == '.') {
            get_char();
            skip_white_space();
            if (c == ',')
                break;
            put_sym(S_CHAR, '.');
            if (c == ';' || c == END_OF_INPUT)
                break;
        }
        pass_char(c);
        get_char();
    }
    one_char(S_SEMICOLON);
}

void convert()
{
    while (c != END_OF_INPUT) {
        if (is_space(c)) {
            put_sym(S_CHAR, c);
            get_char();
            continue;
        }
        if (is_letter(c)) {
            if (free_coding) {
                free_word();
            } else {
                put_sym(S_LETTER, ignore_case ? to_lower(c) : c);
                get_char();
            }
            continue;
        }
        if (is_digit(c)) {
            put_sym(S_DIGIT, c);
            get_char();
            continue;
        }
        if (unicode && publication_symbol())
            continue;
        switch (c) {
        case '+':
            one_char(S_PLUS);
            break;
        case '-':
            pair('>', S_IMPL, S_MINUS);
            break;
        case '*':
            pair('*', S_POWER, S_TIMES);
            break;
        case '/':
            pair(')', S_ENDSUB, S_SLASH);
            break;
        case '%':
            one_char(S_INTDIV);
            break;
        case '^':
            one_char(S_POWER);
            break;
        case '<':
            pair('=', S_NOTGREATER, S_LESS);
            break;
        case '=':
            pair('=', S_EQUIV, S_EQUAL);
            break;
        case '>':
            pair('=', S_NOTLESS, S_GREATER);
            break;
        case '!':
            pair('=', S_NOTEQUAL, S_NOT);
            break;
        case '|':
            one_char(S_OR);
            break;
        case '&':
            one_char(S_AND);
            break;
        case ',':
            one_char(S_COMMA);
            break;
        case '.':
            full_stop();
            break;
        case '#':
            one_char(S_TEN);
            break;
        case ':':
            pair('=', S_ASSIGN, S_COLON);
            break;
        case ';':
            one_char(S_SEMICOLON);
            break;
        case '(':
            pair('/', S_BEGSUB, S_LEFT);
            break;
        case ')':
            one_char(S_RIGHT);
            break;
        case '[':
            one_char(S_BEGSUB);
            break;
        case ']':
            one_char(S_ENDSUB);
            break;
        case '\'':
            apostrophe_word();
            break;
        case '"':
            get_char();
            copy_string('"', 0, '"', 0);
            break;
        case '`':
            get_char();
            copy_string('`', 0, '\'', 0);
            break;
        default:
            // U+0332 COMBINING LOW LINE, 0xCC 0xB2 in UTF-8: underlined keywords.
            if (c == 0xCC) {
                get_char();
                if (c == 0xB2)
                    publication_given(line_count + 1);
                error("character `%c' (0x%02X) not recognized", 0xCC, 0xCC);
                put_sym(S_CHAR, ' ');
                continue;
            }
            error("character `%c' (0x%02X) not recognized", c, c);
            put_sym(S_CHAR, ' ');
            get_char();
        }
    }
}

} // namespace tuvolk
