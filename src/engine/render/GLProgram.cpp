/*
 * Builds a shader program by putting a version line and a set of #defines in front of the shared
 * vertex and fragment bodies, then compiling and linking the result. The constructor looks the
 * uniform locations up once, and the setters write through them to whichever program is current,
 * so use() must come before setProjection() and setParameters(). A failed compile or link ends in
 * an exception that carries the driver's log.
 */
#include "engine/render/GLProgram.h"

#include <epoxy/gl.h>

#include <stdexcept>

namespace engine {

namespace {

// Vertex colours arrive straight; premultiplied blending wants them premultiplied.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec4 u_projection;
uniform float u_premultiply;
out vec2 v_uv;
#ifdef USE_COLOR
out vec4 v_color;
#endif
void main()
{
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_uv = a_uv;
#ifdef USE_COLOR
    v_color = vec4(a_color.rgb * mix(1.0, a_color.a, u_premultiply), a_color.a);
#endif
}
)";

// Grey: min(1, k (r + g + b)) of the straight colour; for premultiplied texels that is
// min(a, k (r + g + b)), computed without dividing by alpha.
constexpr const char* kFragmentSource = R"(
in vec2 v_uv;
#ifdef USE_COLOR
in vec4 v_color;
#endif
uniform sampler2D u_texture;
uniform float u_premultiply;
uniform float u_grey;
uniform float u_threshold;
out vec4 o_color;
void main()
{
#if defined(MODE_TEXTURE)
    o_color = texture(u_texture, v_uv);
#elif defined(MODE_TEXTURE_COLOR)
    o_color = texture(u_texture, v_uv) * v_color;
#elif defined(MODE_GREY)
    vec4 t = texture(u_texture, v_uv);
    float g = min(u_grey * (t.r + t.g + t.b), mix(1.0, t.a, u_premultiply));
    o_color = vec4(g, g, g, t.a);
#elif defined(MODE_ALPHA_TEST)
    vec4 t = texture(u_texture, v_uv);
    if (t.a <= u_threshold)
        discard;
    o_color = t;
#else
    o_color = v_color;
#endif
}
)";

// Throws with the driver's log, after deleting the object, when its `status` is false.
template <typename GetParameter, typename GetLog, typename Delete>
void require(GLuint object, GLenum status, GetParameter getParameter, GetLog getLog, Delete remove, const char* what)
{
    GLint ok = 0;
    getParameter(object, status, &ok);
    if (ok)
        return;
    char log[1024] = {};
    getLog(object, sizeof log, nullptr, log);
    // The log has to be read before this, since it goes with the object. A constructor that throws
    // gets no destructor call, so a program that failed to link must be deleted here.
    remove(object);
    throw std::runtime_error(std::string(what) + log);
}

GLuint compile(GLenum kind, const std::string& defines, const char* body)
{
    // #version has to come before the defines. Both bodies start with a newline, so the last
    // define needs none of its own.
    const std::string source = "#version 330 core\n" + defines + body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    require(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader, "GL shader does not compile: ");
    return shader;
}

} // namespace

GLProgram::GLProgram(const std::string& defines)
{
    const GLuint vertex = compile(GL_VERTEX_SHADER, defines, kVertexSource);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, defines, kFragmentSource);
    m_program = glCreateProgram();
    glAttachShader(m_program, vertex);
    glAttachShader(m_program, fragment);
    glLinkProgram(m_program);
    // An attached shader is only marked for deletion here; GL keeps it until the program itself
    // goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    require(m_program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram, "GL program does not link: ");
    // A uniform that this set of defines leaves unused has location -1, and GL ignores writes to
    // -1. That lets setParameters() serve each variant without asking which one it is.
    m_projection = glGetUniformLocation(m_program, "u_projection");
    m_premultiply = glGetUniformLocation(m_program, "u_premultiply");
    m_grey = glGetUniformLocation(m_program, "u_grey");
    m_threshold = glGetUniformLocation(m_program, "u_threshold");
    // glUniform1i writes to the current program, so the program is bound first, and it stays bound
    // afterwards. The sampler reads texture unit 0.
    glUseProgram(m_program);
    glUniform1i(glGetUniformLocation(m_program, "u_texture"), 0);
}

GLProgram::~GLProgram()
{
    glDeleteProgram(m_program);
}

void GLProgram::use() const
{
    glUseProgram(m_program);
}

// Holds x scale, y scale, x offset, y offset. With scale 0.0025 and offset -1, x = 400 lands at 0,
// the middle of clip space.
void GLProgram::setProjection(const float (&scaleOffset)[4]) const
{
    glUniform4fv(m_projection, 1, scaleOffset);
}

// premultiply is a mix factor: at 1 a vertex colour of 0.8 with alpha 0.5 becomes 0.4, at 0 it
// stays 0.8.
void GLProgram::setParameters(float premultiply, float greyStrength, float alphaThreshold) const
{
    glUniform1f(m_premultiply, premultiply);
    glUniform1f(m_grey, greyStrength);
    glUniform1f(m_threshold, alphaThreshold);
}

} // namespace engine
