/*
 * Handles UTF-16 text: bounded copies, conversion to and from UTF-8, printf-style formatting and
 * path joining. wvformat parses its format itself, lays out strings and characters directly and
 * passes numbers to snprintf one conversion at a time, while vformat leaves the whole job to
 * vsnprintf. The variadic wformat and format just wrap these two. Paths are expected to pass
 * through toNativePath before joinPath, which recognizes forward slashes alone.
 */
#include "win/wtext.h"

#include <QString>

#include <cstdio>
#include <cstring>
#include <vector>

namespace win
{

size_t wlen(const char16_t* s)
{
    // Null counts as empty text, so wcopy from null stores an empty string and succeeds.
    if (!s) return 0;
    size_t n = 0;
    while (s[n]) ++n;
    return n;
}

bool wcopy(char16_t* dst, size_t capacity, const char16_t* src)
{
    if (!dst || capacity == 0) return false;
    const size_t n = wlen(src);
    // The terminator needs a place too: four characters require a capacity of 5. Text that doesn't
    // fit leaves the target empty rather than cut short.
    if (n >= capacity) {
        dst[0] = 0;
        return false;
    }
    if (n) std::memcpy(dst, src, n * sizeof(char16_t));
    dst[n] = 0;
    return true;
}

bool wcopy(char16_t* dst, size_t capacity, const std::u16string& src)
{
    // Copying through c_str stops at the first zero character inside the string.
    return wcopy(dst, capacity, src.c_str());
}

std::string toUtf8(const char16_t* s)
{
    if (!s) return {};
    return QString::fromUtf16(s).toStdString();
}

std::string toUtf8(const std::u16string& s)
{
    return QString::fromStdU16String(s).toStdString();
}

std::u16string fromUtf8(const std::string& s)
{
    return QString::fromStdString(s).toStdU16String();
}

namespace
{

// one conversion of the format: its flags, width, precision and length modifier, as written
struct Spec {
    std::string flags;
    // -1 means not given. For the precision this differs from 0, which a dot without digits
    // produces.
    int width = -1;
    bool widthArg = false;
    int precision = -1;
    bool precisionArg = false;
    std::string length;
    char conv = 0;
};

void pad(std::u16string& out, const std::u16string& text, const Spec& spec, int width)
{
    // Fills with spaces whatever other flags are set, and never shortens text wider than the
    // field.
    const bool left = spec.flags.find('-') != std::string::npos;
    const size_t w = width > 0 ? static_cast<size_t>(width) : 0;
    if (!left && text.size() < w) out.append(w - text.size(), u' ');
    out += text;
    if (left && text.size() < w) out.append(w - text.size(), u' ');
}

} // namespace

std::u16string wvformat(const char16_t* format, va_list args)
{
    std::u16string out;
    if (!format) return out;
    va_list ap;
    // Working on a copy leaves the caller's args where they were.
    va_copy(ap, args);
    for (const char16_t* p = format; *p;) {
        if (*p != u'%') {
            out += *p++;
            continue;
        }
        ++p;
        if (*p == u'%') {
            out += u'%';
            ++p;
            continue;
        }
        Spec spec;
        while (*p == u'-' || *p == u'+' || *p == u' ' || *p == u'#' || *p == u'0') spec.flags += char(*p++);
        if (*p == u'*') {
            spec.widthArg = true;
            ++p;
        } else if (*p >= u'0' && *p <= u'9') {
            spec.width = 0;
            while (*p >= u'0' && *p <= u'9') spec.width = spec.width * 10 + (*p++ - u'0');
        }
        if (*p == u'.') {
            ++p;
            spec.precision = 0;
            if (*p == u'*') {
                spec.precisionArg = true;
                ++p;
            } else {
                while (*p >= u'0' && *p <= u'9') spec.precision = spec.precision * 10 + (*p++ - u'0');
            }
        }
        while (*p == u'h' || *p == u'l' || *p == u'L' || *p == u'z' || *p == u'j' || *p == u't' || *p == u'q' ||
               *p == u'I')
            spec.length += char(*p++);
        // the 64-bit length of the Windows formats
        if (spec.length == "I" && p[0] == u'6' && p[1] == u'4') {
            // %I64d is thus handled exactly like %lld.
            spec.length = "ll";
            p += 2;
        }
        // The format ended inside a conversion; the unfinished part is dropped.
        if (!*p) break;
        spec.conv = char(*p++);
        // Width, precision and value must be fetched in this order, the one in which the caller
        // passed them.
        int width = spec.widthArg ? va_arg(ap, int) : spec.width;
        int precision = spec.precisionArg ? va_arg(ap, int) : spec.precision;
        // As in C, a negative width from an argument means left alignment: -8 becomes the '-' flag
        // and width 8.
        if (width < 0 && spec.widthArg) {
            spec.flags += '-';
            width = -width;
        }
        switch (spec.conv) {
        case 's':
        case 'S': {
            // Plain %s takes UTF-16 text here, while %S and %hs take narrow text, read as UTF-8.
            const bool narrow = spec.conv == 'S' || spec.length == "h";
            std::u16string text;
            if (narrow) {
                const char* s = va_arg(ap, const char*);
                text = s ? QString::fromUtf8(s).toStdU16String() : u"(null)";
            } else {
                const char16_t* s = va_arg(ap, const char16_t*);
                text = s ? std::u16string(s) : u"(null)";
            }
            // Precision limits the length in UTF-16 units: %.3s of abcdef gives abc.
            if (precision >= 0 && text.size() > static_cast<size_t>(precision)) text.resize(precision);
            pad(out, text, spec, width);
            break;
        }
        case 'c':
        case 'C': {
            // Characters are promoted to int when passed as variadic arguments, so they are read
            // back as int.
            const char16_t c = static_cast<char16_t>(va_arg(ap, int));
            pad(out, std::u16string(1, c), spec, width);
            break;
        }
        // The pointer is still consumed, so that later conversions read their own arguments.
        case 'n':
            // never written through: a format is always the caller's constant
            (void)va_arg(ap, void*);
            break;
        default: {
            // numbers and pointers: vsnprintf does the work on a rebuilt one-conversion format
            std::string one = "%" + spec.flags;
            // Star values are already resolved, so the rebuilt format takes exactly one argument:
            // %-*.2f with 8 becomes %-8.2f.
            if (width >= 0) one += std::to_string(width);
            if (precision >= 0) one += "." + std::to_string(precision);
            char buf[128];
            int n = 0;
            const std::string& len = spec.length;
            switch (spec.conv) {
            case 'd':
            case 'i':
            case 'u':
            case 'x':
            case 'X':
            case 'o':
                // The type given to va_arg must match what the caller passed, so the length
                // modifier selects the branch.
                if (len == "ll" || len == "q" || len == "j") {
                    one += "ll";
                    one += spec.conv;
                    n = std::snprintf(buf, sizeof buf, one.c_str(), va_arg(ap, long long));
                } else if (len == "l" || len == "z" || len == "t") {
                    one += "l";
                    one += spec.conv;
                    n = std::snprintf(buf, sizeof buf, one.c_str(), va_arg(ap, long));
                } else {
                    one += len == "h" || len == "hh" ? len : std::string();
                    one += spec.conv;
                    n = std::snprintf(buf, sizeof buf, one.c_str(), va_arg(ap, int));
                }
                break;
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
            case 'a':
            case 'A':
                if (len == "L") {
                    one += "L";
                    one += spec.conv;
                    n = std::snprintf(buf, sizeof buf, one.c_str(), va_arg(ap, long double));
                } else {
                    one += spec.conv;
                    n = std::snprintf(buf, sizeof buf, one.c_str(), va_arg(ap, double));
                }
                break;
            case 'p':
                one += 'p';
                n = std::snprintf(buf, sizeof buf, one.c_str(), va_arg(ap, void*));
                break;
            default:
                // an unknown conversion is copied as written and takes no argument
                out += u'%';
                out += QString::fromStdString(spec.flags).toStdU16String();
                out += static_cast<char16_t>(spec.conv);
                // Resumes the outer loop over the format, skipping the copy from buf, which holds
                // nothing here.
                continue;
            }
            if (n < 0) break;
            // snprintf returns the length it needed, not what it stored; the limit of 127 keeps
            // the loop below inside buf.
            if (static_cast<size_t>(n) >= sizeof buf) n = sizeof buf - 1;
            // Going through unsigned char stops bytes above 127 from being sign-extended into
            // wrong UTF-16 units.
            for (int i = 0; i < n; ++i) out += static_cast<char16_t>(static_cast<unsigned char>(buf[i]));
        }
        }
    }
    va_end(ap);
    return out;
}

std::u16string wformat(const char16_t* format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::u16string s = wvformat(format, ap);
    va_end(ap);
    return s;
}

std::string vformat(const char* format, va_list args)
{
    if (!format) return {};
    va_list ap;
    va_copy(ap, args);
    // The first pass just measures. It uses up its va_list, so the second pass needs a fresh copy.
    // Errors and empty results both return an empty string.
    const int n = std::vsnprintf(nullptr, 0, format, ap);
    va_end(ap);
    if (n <= 0) return {};
    // One extra byte holds the terminator, which the returned string leaves out.
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    va_copy(ap, args);
    std::vsnprintf(buf.data(), buf.size(), format, ap);
    va_end(ap);
    return std::string(buf.data(), static_cast<size_t>(n));
}

std::string format(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    std::string s = vformat(fmt, ap);
    va_end(ap);
    return s;
}

std::u16string toNativePath(const char16_t* path)
{
    // A null path becomes an empty one.
    std::u16string p = path ? std::u16string(path) : std::u16string();
    for (char16_t& c : p)
        if (c == u'\\') c = u'/';
    return p;
}

std::u16string toNativePath(const std::u16string& path)
{
    return toNativePath(path.c_str());
}

std::u16string joinPath(const std::u16string& folder, const std::u16string& name)
{
    // An empty folder adds no slash, as that would turn a relative name into an absolute path. A
    // folder already ending in a slash gets no second one: a/ and b give a/b.
    if (folder.empty()) return name;
    if (folder.back() == u'/') return folder + name;
    return folder + u'/' + name;
}

} // namespace win
