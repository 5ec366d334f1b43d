// Makes the address change hands at the worst moments of a claim. When the server moves aside what it found
// at ADDRESS_RACE_PATH, the live socket at ADDRESS_RACE_LIVE has just taken its place; and once it is aside,
// the file at ADDRESS_RACE_TAKER takes the address, so that it can't go back.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern "C" int rename(const char* from, const char* to)
{
    using Rename = int (*)(const char*, const char*);
    static const auto next = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    const char* address = std::getenv("ADDRESS_RACE_PATH");
    const char* live = std::getenv("ADDRESS_RACE_LIVE");
    const char* taker = std::getenv("ADDRESS_RACE_TAKER");
    if (address == nullptr || live == nullptr || taker == nullptr || std::strcmp(from, address) != 0)
        return next(from, to);
    next(live, address);
    const int moved = next(from, to);
    ::link(taker, address);
    return moved;
}
