# The includes still to untie: each row lets the first library include the second
# one's headers, against the layer order, until the knot is untied. The grant is
# private (the second library's headers do not pass on to what links the first),
# and the link it adds may close a cycle, which static libraries tolerate.
# Delete a row as soon as its includes are gone.
set(LAYER_KNOTS
  # Across the features.
  "arena stages"     # the stage art
  "events arena"     # the rank screens and rank cell
  "events cards"     # the card detail cell
  "events items"     # the bag, the equipment cell
  "events shops"     # reward states, the foundation screens, the monthly card node
  "events stages"    # the activity stages
  "guild arena"      # the lineup popup
  "guild raids"      # the guild boss
  "guild shops"      # the mall row, the shop purchase
  "guild team"       # the team's modal frame
  "items cards"      # the sale card cell, the skill detail, the card picker
  "items shops"      # the mall row
  "shops arena"      # the rank cell
)

foreach(knot ${LAYER_KNOTS})
  separate_arguments(knot)
  list(GET knot 0 knot_from)
  list(GET knot 1 knot_to)
  target_link_libraries(${knot_from} PRIVATE ${knot_to})
endforeach()
