#include "storage/grandespages.h"

#include <sys/mman.h>
#include <unistd.h>

void demandeGrandesPages(char* octets, qsizetype n) {
#if defined(MADV_HUGEPAGE)
    if (n < 2 * 1024 * 1024)
        return;
    const auto page = quintptr(::sysconf(_SC_PAGESIZE));
    const quintptr debut = (quintptr(octets) + page - 1) & ~(page - 1);
    const quintptr fin = (quintptr(octets) + quintptr(n)) & ~(page - 1);
    if (fin > debut)
        ::madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_HUGEPAGE);
#else
    Q_UNUSED(octets);
    Q_UNUSED(n);
#endif
}
