# quiz_chapter_pictures(NN OUTVAR)
#
# Sets OUTVAR to the generated source that embeds chapter NN's pictures:
# ${CMAKE_BINARY_DIR}/generated/pictures/chapterNN_pictures.cpp, written by
# quiz-pictures from the chapter profile and the real metafiles in
# src/chapters/pictures/NN.  The build rule is made once per chapter (in the
# first directory that asks), together with a target quiz_pictures_NN;
# later calls from other directories only hand out the path.
include_guard(GLOBAL)

function(quiz_chapter_pictures NN OUTVAR)
  set(out ${CMAKE_BINARY_DIR}/generated/pictures/chapter${NN}_pictures.cpp)
  get_property(made GLOBAL PROPERTY QUIZ_PICTURES_RULE_${NN})
  if(NOT made)
    set(folder ${CMAKE_SOURCE_DIR}/src/chapters/pictures/${NN})
    file(GLOB real_pictures CONFIGURE_DEPENDS ${folder}/*.wmf ${folder}/*.WMF)
    # Rewritten only when the list changes, so that a picture taken away
    # also brings the generated source up to date.
    set(list_file ${CMAKE_BINARY_DIR}/generated/pictures/chapter${NN}_real_pictures.txt)
    file(CONFIGURE OUTPUT ${list_file} CONTENT "${real_pictures}\n")
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/pictures
      COMMAND quiz-pictures ${NN} ${folder} ${out}
      DEPENDS quiz-pictures ${list_file} ${real_pictures}
      COMMENT "Generating the pictures of chapter ${NN}"
      VERBATIM)
    add_custom_target(quiz_pictures_${NN} DEPENDS ${out})
    set_property(GLOBAL PROPERTY QUIZ_PICTURES_RULE_${NN} TRUE)
  endif()
  set_source_files_properties(${out} PROPERTIES GENERATED TRUE)
  set(${OUTVAR} ${out} PARENT_SCOPE)
endfunction()
