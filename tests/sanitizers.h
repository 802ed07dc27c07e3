#pragma once

// GLOSK_SANITIZED in a build with the address sanitizer, which keeps its own watch on each new
// thread and maps far more address space than a limit on it could allow.
#if defined(__SANITIZE_ADDRESS__)
#define GLOSK_SANITIZED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLOSK_SANITIZED
#endif
#endif
