# require_pieces(TEXT WHAT PIECE...): fails, naming WHAT, at the first piece TEXT lacks.
function(require_pieces text what)
  foreach(piece IN LISTS ARGN)
    string(FIND "${text}" "${piece}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what} lacks ${piece}")
    endif()
  endforeach()
endfunction()
