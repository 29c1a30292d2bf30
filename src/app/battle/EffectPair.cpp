/*
 * Turns the reason a pair was marked unplayable into its log line; NoKey and NoValue share one.
 */
#include "app/battle/EffectPair.h"

std::string_view EffectPair::skipLine() const
{
    switch (problem) {
    case Problem::NotAList:
        return "error: ..............type error";
    case Problem::NoKey:
    case Problem::NoValue:
        return "error: ...............key=nil or value=nil";
    case Problem::None:
        break;
    }
    return {};
}
