// Files and folders: names, reading and writing, and the mirrored paths
// under which olpran reads a converted copy with the user's own name.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include "olcc.h"

namespace olcc {

bool ends_with(const std::string &s, const char *tail)
{
    size_t n = strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

bool starts_with(const std::string &s, const char *head) { return s.compare(0, strlen(head), head) == 0; }

// base_name: the last component of a path without its extension.
std::string base_name(const std::string &path)
{
    std::string b = path.substr(path.find_last_of('/') + 1);
    size_t dot = b.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        b.erase(dot);
    return b;
}

// as_operand: a path that no tool takes for an option.
std::string as_operand(const std::string &path) { return path[0] == '-' ? "./" + path : path; }

// same_file: whether two paths name one file; an existing file is compared
// by its identity, so that a second name for it is caught too.
bool same_file(const std::string &a, const std::string &b)
{
    struct stat sa, sb;
    if (stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return a == b;
}

// folder_of: the folder in which a path names a file.
std::string folder_of(const std::string &path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// writable_folder: whether files can be made in a folder; errno tells why
// not.
bool writable_folder(const std::string &dir)
{
    struct stat st;
    if (stat(dir.c_str(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return access(dir.c_str(), W_OK) == 0;
}

bool is_folder(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// folder_entries: the names in a folder, sorted, without the hidden ones;
// false when it cannot be read (errno tells why).
bool folder_entries(const std::string &dir, strings &names)
{
    DIR *d = opendir(dir.c_str());
    if (!d)
        return false;
    errno = 0;
    while (struct dirent *e = readdir(d))
        if (e->d_name[0] != '.')
            names.push_back(e->d_name);
    int err = errno;
    closedir(d);
    errno = err;
    std::sort(names.begin(), names.end());
    return err == 0;
}

// read_file: the whole text of a file; false after reporting a fault.
bool read_file(const std::string &path, std::string &text)
{
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) {
        error("unable to open input file `%s' - %s", path.c_str(), strerror(errno));
        return false;
    }
    text.clear();
    char buf[8192];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    bool ok = !ferror(f);
    if (!ok)
        error("read error on `%s' - %s", path.c_str(), strerror(errno));
    fclose(f);
    return ok;
}

// write_file: a file with the given text; false after reporting a fault.
bool write_file(const std::string &path, const std::string &text)
{
    FILE *out = fopen(path.c_str(), "wb");
    if (!out) {
        error("unable to open output file `%s' - %s", path.c_str(), strerror(errno));
        return false;
    }
    bool ok = fwrite(text.data(), 1, text.size(), out) == text.size();
    if (fclose(out) != 0)
        ok = false;
    if (!ok)
        error("write error on `%s' - %s", path.c_str(), strerror(errno));
    return ok;
}

bool copy_file(const std::string &from, const std::string &to)
{
    std::string text;
    return read_file(from, text) && write_file(to, text);
}

// make_dir: creates one folder, unless it is there already.
bool make_dir(const std::string &dir)
{
    if (mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST)
        return true;
    error("unable to create folder `%s' - %s", dir.c_str(), strerror(errno));
    return false;
}

// components: the parts of a path between its slashes, as written.
static strings components(const std::string &path)
{
    strings parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// split_path: the components of an absolute path, with "." and ".." taken
// away as written.
static strings split_path(const std::string &path)
{
    strings parts;
    for (const std::string &part : components(path))
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".")
            parts.push_back(part);
    return parts;
}

// mirror_path: a place in the temporary folder tmp from which the path of a
// converted file, exactly as the user wrote it, leads to the converted copy.
// olpran then runs in cwd with that same path, so its diagnostics and the
// file name in the program's fault reports name the user's file.  An absolute
// path is first made relative to the current folder (olpran would open the
// original under it).  Returns false when the folders cannot be made.
bool mirror_path(std::string &path, std::string &cwd, std::string &copy, const std::string &tmp, int n)
{
    if (path[0] == '/') {
        char here[PATH_MAX];
        if (!getcwd(here, sizeof here)) {
            error("unable to find the current folder - %s", strerror(errno));
            return false;
        }
        // Up from here to the deepest folder shared with the path, then
        // down to the file.
        strings from = split_path(here), to = split_path(path);
        size_t k = 0;
        while (k < from.size() && k + 1 < to.size() && from[k] == to[k])
            k++;
        path.clear();
        for (size_t i = k; i < from.size(); i++)
            path += "../";
        for (size_t i = k; i < to.size(); i++)
            path += to[i] + (i + 1 < to.size() ? "/" : "");
    }

    // Count how far the path climbs above its start.
    strings parts = components(path);
    int depth = 0, up = 0;
    for (size_t i = 0; i + 1 < parts.size(); i++) {
        if (parts[i] == "..")
            depth--;
        else if (!parts[i].empty() && parts[i] != ".")
            depth++;
        if (-depth > up)
            up = -depth;
    }

    // Walk the folders of the path from a start that deep in the
    // temporary folder, making each one, as the kernel will walk them.
    std::string src = tmp + "/src";
    cwd = src + "/" + std::to_string(n);
    if (!make_dir(src) || !make_dir(cwd))
        return false;
    for (int i = 0; i < up; i++)
        if (!make_dir(cwd += "/up"))
            return false;
    copy = cwd;
    for (size_t i = 0; i + 1 < parts.size(); i++) {
        if (parts[i] == "..")
            copy.erase(copy.find_last_of('/'));
        else if (!parts[i].empty() && parts[i] != "." && !make_dir(copy += "/" + parts[i]))
            return false;
    }
    copy += "/" + parts.back();
    return true;
}

} // namespace olcc
