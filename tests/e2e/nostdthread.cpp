// Preloaded into Glosk by threadstart.sh: every thread that std::thread would start fails to start,
// as it does when a threads limit or a container's process limit is reached; the threads Qt starts
// itself do start. Each refusal is told on the standard error.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <pthread.h>

static bool calledFromTheStandardLibrary(void *returnAddress)
{
    Dl_info caller;
    return dladdr(returnAddress, &caller) != 0 && caller.dli_fname
           && std::strstr(caller.dli_fname, "libstdc++") != nullptr;
}

extern "C" int pthread_create(pthread_t *thread, const pthread_attr_t *attributes,
                              void *(*start)(void *), void *argument)
{
    if (calledFromTheStandardLibrary(__builtin_return_address(0))) {
        std::fputs("nostdthread: refused a thread to std::thread\n", stderr);
        return EAGAIN;
    }
    using Create = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    return create(thread, attributes, start, argument);
}
