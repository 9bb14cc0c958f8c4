/* Buffered byte streams over DOS files, as the program uses them: one byte per call, the
   buffering the platform's. */
#pragma once

#include <msdos.h>

typedef DOSFILE STREAM;

#define STREAM_END (-1)

/* "rb" to read, "wb" to create or empty and write, "r" to read as text. None on failure. */
inline STREAM* DosOpenStream(const char* path, const char* mode) { return dos_fopen(path, mode); }
/* 0 to 255, or STREAM_END at the end or on an error. */
inline int DosReadByte(STREAM* stream) { return dos_getc(stream); }
/* STREAM_END when the byte could not be written (a full disk, say). */
inline int DosWriteByte(STREAM* stream, int byte) { return dos_putc(byte, stream); }
/* Writes out what is buffered; STREAM_END when that, or any write before, failed. */
inline int DosCloseStream(STREAM* stream) { return dos_fclose(stream); }
/* The open file's length, -1 on failure. */
inline long DosStreamLength(STREAM* stream) { return dos_filelength(dos_fileno(stream)); }
/* The open file's date and time of last write, packed. */
inline unsigned DosStreamTime(STREAM* stream, unsigned short* date, unsigned short* time) {
    return dos_getftime(dos_fileno(stream), date, time);
}
/* The attribute byte of a file; 0, or a DOS error code. */
inline unsigned DosAttributes(const char* path, unsigned short* attributes) {
    return dos_getfileattr(path, attributes);
}
