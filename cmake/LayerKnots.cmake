# The includes still to untie: each row lets the first library include the second
# one's headers, against the layer order, until the knot is untied. The grant is
# private (the second library's headers do not pass on to what links the first),
# and the link it adds may close a cycle, which static libraries tolerate.
# Delete a row as soon as its includes are gone.
set(LAYER_KNOTS
  # Below a layer reaching up.
  "core widgets"     # the title collage, role creation and banners draw faces; the popup message view
  "battle skills"    # the skill registry and cast frames of the fight playback and art
  "chat frame"       # the bullet-comment layer interface, in frame
  "frame team"       # the team layout, for the tutorial's positions
  # Into the main frame's screen headers.
  "battle frame"     # the story view after a fight; the bullet-comment layer through the chat bar
  "cards frame"      # the tutorial overlay
  "events frame"     # the tab area; the home screen
  "items frame"      # the tab area
  "raids frame"      # the main scene
  "stages frame"     # the main scene, the story view, the tutorial overlay
  "team frame"       # the tutorial overlay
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
  "items team"       # the team layout
  "shops arena"      # the rank cell
)

foreach(knot ${LAYER_KNOTS})
  separate_arguments(knot)
  list(GET knot 0 knot_from)
  list(GET knot 1 knot_to)
  target_link_libraries(${knot_from} PRIVATE ${knot_to})
endforeach()
