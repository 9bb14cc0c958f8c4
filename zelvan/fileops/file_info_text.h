/* The texts of the file-information dialog, each built from what the disk service gave. */
#pragma once

/* The file-information name holds one list entry (an 8.3 name); the other texts 60 bytes. */
#define FILEINFO_NAME_SIZE 16
#define FILEINFO_TEXT_SIZE 60

/* The attribute words, in their fixed order: "archive" replaces the leading single space,
   every further word comes after a space ("archive hidden", "  read-only"). */
void BuildAttributeText(char* text, int size, unsigned short attributes);

/* Hours, minutes and seconds of the packed time word with two digits each, then month,
   day and years since 1900 of the packed date word: "09:05:04 time 3-7-95 date". */
void BuildTimeDateText(char* text, int size, unsigned short date, unsigned short time);

/* The length as an unsigned 32-bit number of bytes: the failure value -1 reads
   "4294967295 bytes". */
void BuildSizeText(char* text, int size, long length);
