// Who makes Quillmark and where to find them; shown on the splash and credits windows.
#pragma once

namespace maker {

inline constexpr const char* kName = "Veltrix";
inline constexpr const char* kSoftware = "Veltrix Software";
// The maker's site. The maker is a small outfit with no site of its own on the public web yet,
// so its address lies in the reserved .example domain and can never lead to somebody else.
inline constexpr const char* kHost = "www.veltrix.example";
inline constexpr const char* kWebSite = "https://www.veltrix.example";

} // namespace maker
