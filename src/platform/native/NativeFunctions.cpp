/*
 * Builds and creates the download folder's path and ends the app through a handler installed
 * beforehand.
 */
#include "platform/native/NativeFunctions.h"

#include "platform/log/Log.h"
#include "platform/store/KvStore.h"

#include <filesystem>

namespace platform {

NativeFunctions::NativeFunctions(std::string writablePath, KvStore& store, std::string buildVersion)
    : m_writablePath(std::move(writablePath)), m_store(store), m_buildVersion(std::move(buildVersion))
{
}

std::string NativeFunctions::getDownloadDir() const
{
    return m_writablePath + "/" + kDownloadFolder;
}

std::string NativeFunctions::createDownloadDir() const
{
    const std::string path = getDownloadDir();
    std::error_code error;
    // This overload reports failure through the error code, so the path is returned even when the
    // folder could not be made.
    std::filesystem::create_directories(path, error);
    if (error)
        cclog("cannot create the download folder %s: %s", path.c_str(), error.message().c_str());
    return path;
}

void NativeFunctions::endToGame()
{
    // Runs before the handler is looked at, so the store is flushed even when none is set.
    m_store.flush();
    if (m_quit)
        m_quit();
    else
        cclog("endToGame: no quit handler set");
}

}  // namespace platform
