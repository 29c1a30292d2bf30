#pragma once

namespace platform {

// Why a resource package did not install.
enum class UpdateError {
    CreateFile,     // the download folder, the temp file or the unpacked files could not be written
    Network,        // the address was refused, the transfer failed or the server did not answer 2xx
    NoNewVersion,   // there is nothing newer to fetch; never raised without a version file
    Uncompress,     // the package is broken, too large, or holds a refused entry
};

}  // namespace platform
