#include "core/memoire.h"

#include <cstdlib> // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void regleMemoirePourLesFeuilles() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_MAX, 0);                       // large blocks from the heap too
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024); // keep freed memory for the next read
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);         // grow the heap in large steps
#endif
}
