// The transfers in flight, shared by web requests and mail: one curl multi set that WebRequests::Poll advances
// once a frame. Internal to engine/net; a handle is passed as void* so that no header carries curl.
#pragma once

#include <functional>

namespace harrow::net {

// Hands a configured easy handle to the multi set. `done` runs inside a later Poll with the curl result code; it
// owns the handle from then on and must clean it up.
void StartTransfer(void* easy, std::function<void(int code)> done);

// The per-transfer timeout for web requests, in milliseconds.
long TimeoutMillis();

}  // namespace harrow::net
