#pragma once
#include <cstdint>
#include <string>

namespace engine {

// One linked shader program built from the shared vertex and fragment sources with a set
// of #defines. Throws std::runtime_error with the driver's log when it does not build.
class GLProgram {
public:
    explicit GLProgram(const std::string& defines);
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    void use() const;
    void setProjection(const float (&scaleOffset)[4]) const;
    void setParameters(float premultiply, float greyStrength, float alphaThreshold) const;

private:
    uint32_t m_program = 0;
    int m_projection = -1;
    int m_premultiply = -1;
    int m_grey = -1;
    int m_threshold = -1;
};

} // namespace engine
