#pragma once

// QBX_ONDERADRESSANITIZER is 1 in a build with the address sanitizer, with
// GCC (which defines __SANITIZE_ADDRESS__) as with clang (which has
// __has_feature(address_sanitizer) instead).
#if defined(__SANITIZE_ADDRESS__)
#define QBX_ONDERADRESSANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QBX_ONDERADRESSANITIZER 1
#endif
#endif
#ifndef QBX_ONDERADRESSANITIZER
#define QBX_ONDERADRESSANITIZER 0
#endif
