#pragma once

// Large buffers of a sheet's size (its bytes read, its text written) come
// fresh from the system, a page fault for each 4 kB page the first time it is
// touched; asked for in huge pages (2 MB on a PC), they take 512 times fewer.

#include <QtGlobal>

// Advises the system to back the buffer with huge pages; nothing for a buffer
// below 2 MB, or where the system has no such pages.
void demandeGrandesPages(char* octets, qsizetype n);
