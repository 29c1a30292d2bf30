#pragma once
#include <memory>
#include <string>

#include "engine/label/RichElement.h"

namespace engine {

// A picture at its own size. The path often comes from server data, so a rich
// text shows it only when it is a safe relative resource path.
class RichElementImage : public RichElement {
public:
    explicit RichElementImage(std::string file) : RichElement(Type::Image), m_file(std::move(file)) {}
    static std::shared_ptr<RichElementImage> create(std::string file)
    {
        return std::make_shared<RichElementImage>(std::move(file));
    }

    [[nodiscard]] const std::string& getFile() const { return m_file; }

private:
    std::string m_file;
};

} // namespace engine
