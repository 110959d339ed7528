#pragma once

// The image store's pictures (store picture box Picture<n>) that the main window's picture
// buttons show, normal and pressed. The exit button "退出" keeps its own picture.
namespace tavrel {

struct ButtonPictures {
    const char *button;
    int normal;
    int pressed;
};

inline constexpr ButtonPictures buttonPictures[] = {
    { "Picture1", 1, 2 }, // "VB.NET"
    { "Picture2", 3, 4 }, // "命名空间与类"
    { "Picture6", 9, 10 }, // "随意"
    { "Picture4", 11, 12 }, // "记忆考场"
    { "Picture7", 7, 8 }, // "快速阅读"
};

} // namespace tavrel
