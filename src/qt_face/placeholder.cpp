// Holds the qt_face layer until its first real source arrives.
namespace vostrani::qt_face_layer {}
