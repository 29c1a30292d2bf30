/*
 * Turns loosely typed record fields into picture ids, kinds and face picture paths. The numbers
 * all pass through id, which yields nothing for unusable input, so callers move on to another
 * field or a default. In picturePath, drawKind picks the rule row, the id fields supply the number
 * and CardKind builds the path.
 */
#include "app/widgets/face/FaceFields.h"

#include "data/JsonRead.h"
#include "app/widgets/face/CardKind.h"
#include "engine/files/Files.h"
#include "engine/resources/ResourceContext.h"

#include <climits>
#include <cmath>

namespace {

constexpr size_t kMaxIdDigits = 18;               // fits an int64 with room to spare
constexpr double kMaxExactWhole = 9007199254740992.0;   // 2^53

std::optional<int> asKind(const Json& record, std::string_view key)
{
    const auto value = FaceFields::id(record, key);
    // A kind too large for an int counts as absent, so the cast cannot overflow and drawKind moves
    // on to `type`.
    if (!value || *value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace

std::optional<std::int64_t> FaceFields::id(const Json& value)
{
    // Unsigned comes first because is_number_integer is also true for unsigned values, and a huge
    // one read as int64 would turn negative.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX)
                   ? std::optional<std::int64_t>(static_cast<std::int64_t>(value.get<std::uint64_t>()))
                   : std::nullopt;
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= 0 ? std::optional<std::int64_t>(number) : std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 3.0 passes as 3 while 3.5 does not; above 2^53 a double no longer holds every whole
        // number.
        if (!std::isfinite(number) || number < 0 || number > kMaxExactWhole || std::floor(number) != number)
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text.empty() || text.size() > kMaxIdDigits)
            return std::nullopt;
        std::int64_t number = 0;
        for (const char c : text) {
            // Rejects signs, points and spaces; leading zeros pass, so "007" gives 7.
            if (c < '0' || c > '9')
                return std::nullopt;
            number = number * 10 + (c - '0');
        }
        return number;
    }
    return std::nullopt;
}

std::optional<std::int64_t> FaceFields::id(const Json& record, std::string_view key)
{
    return id(field(record, key));
}

int FaceFields::drawKind(const Json& record)
{
    if (const auto kind = asKind(record, "ui_type"))
        return *kind;
    return FaceFields::kind(record);
}

int FaceFields::kind(const Json& record)
{
    return asKind(record, "type").value_or(CardKind::Role);
}

bool FaceFields::hasPicture(const Json& record)
{
    return id(record, "ui_ico") || id(record, "ico");
}

std::optional<std::string> FaceFields::picturePath(const Json& record)
{
    const int kind = drawKind(record);
    const auto uiIco = id(record, "ui_ico");
    const auto ico = id(record, "ico");
    if (!CardKind::faceRules(kind).skinRule) {
        const auto chosen = uiIco ? uiIco : ico;
        return chosen ? CardKind::facePath(kind, *chosen) : std::nullopt;
    }
    auto chosen = id(record, "skin");
    if (!chosen)
        chosen = uiIco ? uiIco : ico;
    auto path = CardKind::facePath(kind, chosen.value_or(0));
    // Only `ico` serves as the fallback: with skin 5, ico 3 and no file for 5, the path for 3 is
    // returned, itself unchecked.
    if (ico && path && !engine::ResourceContext::current().files().isFileExist(*path))
        path = CardKind::facePath(kind, *ico);
    return path;
}
