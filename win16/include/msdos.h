// The disk and directory services of MS-DOS and its C library, as programs of this
// environment call them: plain functions over DOS paths ("C:\DIR\FILE.TXT", relative to
// the current drive and directory), results as DOS gives them. Every failure comes back
// as a result; nothing throws and nothing writes past the size a caller passes.
#pragma once

#include <cstdint>
#include <cstdio> // EOF

// Attribute bits of a directory entry.
#define DOS_A_NORMAL 0x00
#define DOS_A_RDONLY 0x01
#define DOS_A_HIDDEN 0x02
#define DOS_A_SYSTEM 0x04
#define DOS_A_VOLID 0x08
#define DOS_A_SUBDIR 0x10
#define DOS_A_ARCH 0x20

// Buffer sizes for dos_splitpath, each counting the terminating zero.
#define DOS_MAX_PATH 128
#define DOS_MAX_DRIVE 3
#define DOS_MAX_DIR 128
#define DOS_MAX_FNAME 9
#define DOS_MAX_EXT 5

// The error find-first and find-next give when no further entry matches.
#define DOS_NO_MORE_FILES 18

// ---- Drives and directories ----

// The current drive and directory, such as "C:\DOS" ("C:\" at a root), into buffer.
// Returns 0, or -1 when the text and its terminating zero take more than max bytes; the
// buffer is then left as it was.
int dos_getcwd(char* buffer, int max);
// Changes the current directory of the drive the path names (not the current drive).
int dos_chdir(const char* path);
// Makes drive 1 (A:), 2 (B:)... current when it exists; returns the number of drives.
int dos_setdrive(int drive);
// The current drive, 1 for A:.
int dos_getdrive(void);
// The letters of the drives there are, in order ("CZ"), into buffer; returns how many
// there are. Writes at most max bytes, always with a terminating zero when max > 0.
int dos_getdrives(char* buffer, int max);

int dos_mkdir(const char* path);                            // 0 or -1
int dos_rmdir(const char* path);                            // 0 or -1
int dos_rename(const char* old_path, const char* new_path); // 0 or -1, within one drive
int dos_unlink(const char* path);                           // 0 or -1

// mode 0: does the file or directory exist; 2: may it be written; 4: read; 6: both.
// Returns 0 or -1.
int dos_access(const char* path, int mode);
// The attribute bits of a file or directory into *attributes; returns 0, or a DOS error
// code (2 file not found, 3 path not found...) and leaves *attributes as it was.
unsigned dos_getfileattr(const char* path, unsigned short* attributes);

// Splits a path into its drive ("C:"), directory ("\DOS\"), name and extension (with its
// dot, empty when none). Each non-null buffer receives its part, cut to the sizes above.
void dos_splitpath(const char* path, char* drive, char* dir, char* name, char* ext);

// ---- Listing: find-first and find-next ----

struct DOSFIND {
    unsigned search;      // which search this is; set by dos_findfirst
    unsigned char attrib; // attribute bits
    unsigned short wr_time;
    unsigned short wr_date;
    std::uint32_t size;
    char name[13]; // "NAME.EXT", upper case
};

// The first entry of pattern ("C:\DIR\*.*") whose attributes the mask admits: entries
// marked hidden, system or directory only when the mask has that bit; other files always.
// Returns 0, or DOS_NO_MORE_FILES (or another DOS error code) when there is none.
unsigned dos_findfirst(const char* pattern, unsigned attributes, DOSFIND* find);
unsigned dos_findnext(DOSFIND* find);

// ---- Buffered byte streams ----

// A stream's bytes. An enumeration rather than a character type, so a store of a byte
// into a stream's buffer cannot, to the compiler, change a stream's own pointers: a byte
// loop keeps them in registers.
enum class DOSBYTE : unsigned char {};

// The part of a stream that the inline byte calls work on; the rest is the environment's.
struct DOSFILE {
    const DOSBYTE* read_next = nullptr;
    const DOSBYTE* read_end = nullptr;
    DOSBYTE* write_next = nullptr;
    DOSBYTE* write_end = nullptr;
};

// A stretch of buffer that the slow paths hand back; empty at the end or after a failure.
struct DOSREADSPAN {
    const DOSBYTE* next;
    const DOSBYTE* end;
};
struct DOSWRITESPAN {
    DOSBYTE* next;
    DOSBYTE* end;
};

// mode "rb" reads, "wb" creates or truncates for writing, "r" reads as text (CR LF comes
// as LF; a Ctrl+Z ends the text). Returns 0 when the file cannot be opened.
DOSFILE* dos_fopen(const char* path, const char* mode);
// Writes out what is buffered and closes: 0, or EOF when that or any earlier write failed.
int dos_fclose(DOSFILE* stream);
// The stream's handle, for the calls below, or -1.
int dos_fileno(DOSFILE* stream);
// The length of the open file: 0 to 4294967295, or -1 (also for a file of 4 GiB or more).
long dos_filelength(int handle);
// The date and time of the open file's last write, packed; 0 or a DOS error code.
unsigned dos_getftime(int handle, unsigned short* date, unsigned short* time);

// The slow paths of the byte calls: the next stretch to read, or room to write.
DOSREADSPAN dos_refill(DOSFILE* stream);
DOSWRITESPAN dos_flushbuf(DOSFILE* stream);

// The next byte, 0 to 255, or EOF at the end or after a failure.
inline int dos_getc(DOSFILE* stream) {
    const DOSBYTE* next = stream->read_next;
    if (next == stream->read_end) [[unlikely]] {
        DOSREADSPAN span = dos_refill(stream);
        if (span.next == span.end)
            return EOF;
        stream->read_end = span.end;
        next = span.next;
    }
    stream->read_next = next + 1;
    return static_cast<int>(*next);
}

// Writes a byte: returns it (0 to 255), or EOF when the stream cannot take it.
inline int dos_putc(int c, DOSFILE* stream) {
    DOSBYTE* next = stream->write_next;
    if (next == stream->write_end) [[unlikely]] {
        DOSWRITESPAN span = dos_flushbuf(stream);
        if (span.next == span.end)
            return EOF;
        stream->write_end = span.end;
        next = span.next;
    }
    stream->write_next = next + 1;
    *next = static_cast<DOSBYTE>(c);
    return c & 0xFF;
}
