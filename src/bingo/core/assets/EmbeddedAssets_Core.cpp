/*
 * Keeps a small art library as JSON text inside the program and serves its symbols as art classes
 * by name. The first lookup reads the text once, makes one copy of the library at scale 1 and one
 * at scale 2, and defines both in a single class space that lives as long as the program. The
 * scale becomes part of each symbol's name, which lets both sizes stand side by side. Later
 * lookups and the name list all go to that same space, so nothing has to be called beforehand.
 */
#include "bingo/core/assets/EmbeddedAssets_Core.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"

namespace bingo {

namespace {

// The art of the start-up and error popups, drawn before any library arrives, at scale 1; "{S}" in a name stands for the scale. Buttons carry their label
// second from the top of each state, as the popups expect.
const char* kCoreArt = R"({
  "library": "core",
  "symbols": {
    "GENERIC_POPUP_SMALL_{S}x": {"children": [
      {"name": "bg", "children": [{"name": "dynamicMc", "shape": "roundRect", "width": 726, "height": 400, "corner": 44, "fill": "#FFF6E0", "line": "#E8B949", "lineWidth": 6, "shadow": {"alpha": 0.3, "blur": 8, "distance": 8}}]},
      {"shape": "roundRect", "x": 113, "y": -30, "width": 500, "height": 64, "corner": 32, "gradient": {"type": "linear", "colors": ["#D6246E", "#A8124F"]}, "line": "#7A0C38", "lineWidth": 3, "shadow": {"alpha": 0.3, "blur": 4, "distance": 4}},
      {"name": "titleTxt", "text": "", "x": 113, "y": -21, "width": 500, "height": 46, "size": 28, "color": "#FFFFFF", "align": "center", "bold": true, "font": "DejaVu Sans", "glow": {"color": "#5A0A2E", "alpha": 0.9, "blur": 2, "strength": 8}},
      {"name": "contents", "y": 80, "children": [
        {"name": "bodyTxt", "text": "", "x": 48, "width": 630, "height": 190, "size": 24, "color": "#3A2A4D", "align": "center"},
        {"name": "btn1", "symbol": "CORE_BUTTON_{S}x", "x": 171, "y": 220},
        {"name": "btn2", "symbol": "CORE_BUTTON_{S}x", "x": 395, "y": 220}]},
      {"name": "closeBtn", "symbol": "CORE_CLOSE_BUTTON_{S}x", "x": 680, "y": -16}]},
    "GDPR_POPUP_{S}x": {"children": [
      {"shape": "roundRect", "width": 726, "height": 452, "corner": 44, "fill": "#FFF6E0", "line": "#E8B949", "lineWidth": 6, "shadow": {"alpha": 0.3, "blur": 8, "distance": 8}},
      {"shape": "roundRect", "x": 28, "y": 54, "width": 670, "height": 206, "corner": 24, "fill": "#FFFFFF", "line": "#E8D6B0", "lineWidth": 2},
      {"shape": "roundRect", "x": 113, "y": -30, "width": 500, "height": 64, "corner": 32, "gradient": {"type": "linear", "colors": ["#D6246E", "#A8124F"]}, "line": "#7A0C38", "lineWidth": 3, "shadow": {"alpha": 0.3, "blur": 4, "distance": 4}},
      {"name": "titleTxt", "text": "", "x": 113, "y": -21, "width": 500, "height": 46, "size": 28, "color": "#FFFFFF", "align": "center", "bold": true, "font": "DejaVu Sans", "glow": {"color": "#5A0A2E", "alpha": 0.9, "blur": 2, "strength": 8}},
      {"name": "bodyTxt", "text": "", "x": 48, "y": 96, "width": 630, "height": 150, "size": 24, "color": "#3A2A4D", "align": "center"},
      {"name": "linkBtn_1", "x": 78, "y": 282, "children": [
        {"shape": "roundRect", "width": 270, "height": 50, "corner": 18, "gradient": {"type": "linear", "colors": ["#3FA9F5", "#1F78C8"]}, "line": "#FFFFFF", "lineWidth": 2, "shadow": {"alpha": 0.25, "blur": 3, "distance": 3}},
        {"shape": "roundRect", "x": 12, "y": 3, "width": 246, "height": 16, "corner": 16, "fill": "#FFFFFF", "fillAlpha": 0.25},
        {"name": "linkTxt", "text": "", "y": 11, "width": 270, "height": 32, "size": 21, "color": "#FFFFFF", "align": "center", "bold": true, "font": "DejaVu Sans", "glow": {"color": "#0B3E73", "alpha": 0.8, "blur": 2, "strength": 5}}]},
      {"name": "linkBtn_2", "x": 378, "y": 282, "children": [
        {"shape": "roundRect", "width": 270, "height": 50, "corner": 18, "gradient": {"type": "linear", "colors": ["#3FA9F5", "#1F78C8"]}, "line": "#FFFFFF", "lineWidth": 2, "shadow": {"alpha": 0.25, "blur": 3, "distance": 3}},
        {"shape": "roundRect", "x": 12, "y": 3, "width": 246, "height": 16, "corner": 16, "fill": "#FFFFFF", "fillAlpha": 0.25},
        {"name": "linkTxt", "text": "", "y": 11, "width": 270, "height": 32, "size": 21, "color": "#FFFFFF", "align": "center", "bold": true, "font": "DejaVu Sans", "glow": {"color": "#0B3E73", "alpha": 0.8, "blur": 2, "strength": 5}}]},
      {"name": "btn", "symbol": "GDPR_POPUP_BUTTON_{S}x", "x": 243, "y": 362}]},
    "GDPR_POPUP_BUTTON_{S}x": {"kind": "SimpleButton", "states": {
      "up": [{"shape": "roundRect", "y": 4, "width": 240, "height": 64, "corner": 22, "fill": "#000000", "fillAlpha": 0.25}, {"shape": "roundRect", "y": 0, "width": 240, "height": 64, "corner": 22, "gradient": {"type": "linear", "colors": ["#46C04A", "#2E9234"]}, "line": "#FFFFFF", "lineWidth": 2}, {"shape": "roundRect", "x": 16, "y": 3, "width": 208, "height": 22, "corner": 22, "fill": "#FFFFFF", "fillAlpha": 0.3}, {"text": "OK", "y": 12, "width": 240, "height": 44, "size": 28, "color": "#FFFFFF", "align": "center", "bold": true, "font": "DejaVu Sans", "glow": {"color": "#1A4A1A", "alpha": 0.9, "blur": 2, "strength": 6}}, {"shape": "rect", "width": 0, "height": 0}],
      "over": [{"shape": "roundRect", "y": 4, "width": 240, "height": 64, "corner": 22, "fill": "#000000", "fillAlpha": 0.25}, {"shape": "roundRect", "y": 0, "width": 240, "height": 64, "corner": 22, "gradient": {"type": "linear", "colors": ["#5AD05E", "#38A03E"]}, "line": "#FFFFFF", "lineWidth": 2}, {"shape": "roundRect", "x": 16, "y": 3, "width": 208, "height": 22, "corner": 22, "fill": "#FFFFFF", "fillAlpha": 0.4}, {"text": "OK", "y": 12, "width": 240, "height": 44, "size": 28, "color": "#FFFFFF", "align": "center", "bold": true, "font": "DejaVu Sans", "glow": {"color": "#1A4A1A", "alpha": 0.9, "blur": 2, "strength": 6}}, {"shape": "rect", "width": 0, "height": 0}],
      "down": [{"shape": "roundRect", "y": 6, "width": 240, "height": 64, "corner": 22, "fill": "#000000", "fillAlpha": 0.25}, {"shape": "roundRect", "y": 2, "width": 240, "height": 64, "corner": 22, "gradient": {"type": "linear", "colors": ["#3CAE40", "#26802C"]}, "line": "#FFFFFF", "lineWidth": 2}, {"shape": "roundRect", "x": 16, "y": 5, "width": 208, "height": 22, "corner": 22, "fill": "#FFFFFF", "fillAlpha": 0.2}, {"text": "OK", "y": 14, "width": 240, "height": 44, "size": 28, "color": "#FFFFFF", "align": "center", "bold": true, "font": "DejaVu Sans", "glow": {"color": "#1A4A1A", "alpha": 0.9, "blur": 2, "strength": 6}}, {"shape": "rect", "width": 0, "height": 0}]}},
    "POPUP_REPORT_ISSUE_POPUP_{S}x": {"children": [
      {"shape": "roundRect", "y": 4, "width": 560, "height": 380, "corner": 44, "fill": "#000000", "fillAlpha": 0.3},
      {"shape": "roundRect", "width": 560, "height": 380, "corner": 44, "fill": "#FFF6E0", "line": "#E8B949", "lineWidth": 6},
      {"shape": "roundRect", "x": 110, "y": -22, "width": 340, "height": 54, "corner": 27, "gradient": {"type": "linear", "colors": ["#D6246E", "#A8124F"]}, "line": "#7A0C38", "lineWidth": 3},
      {"text": "Report a problem", "x": 110, "y": -16, "width": 340, "height": 40, "size": 24, "color": "#FFFFFF", "align": "center", "bold": true, "glow": {"color": "#5A0A2E", "alpha": 0.9, "blur": 2, "strength": 8}},
      {"name": "userIdTxt", "text": "", "x": 30, "y": 44, "width": 500, "height": 26, "size": 15, "color": "#6A5A7D"},
      {"shape": "roundRect", "x": 26, "y": 76, "width": 508, "height": 196, "corner": 20, "fill": "#FFFFFF", "line": "#B59BE0", "lineWidth": 2},
      {"name": "bodyTxt", "text": "", "x": 38, "y": 86, "width": 484, "height": 176, "size": 18, "color": "#3A2A4D"},
      {"name": "btn", "symbol": "CORE_BUTTON_{S}x", "x": 200, "y": 296},
      {"name": "closeBtn", "symbol": "CORE_CLOSE_BUTTON_{S}x", "x": 530, "y": -14}]},
    "POPUP_REPORT_ISSUE_BTN_{S}x": {"kind": "SimpleButton", "states": {"up": [{"shape": "circle", "width": 40, "fill": "#D04040"}, {"text": "!", "width": 40, "height": 40, "size": 24, "color": "#FFFFFF", "align": "center"}, {"shape": "rect", "width": 0, "height": 0}]}},
    "LOGIN_POPUP_{S}x": {"children": [
      {"shape": "rect", "width": 1024, "height": 768, "fill": "#1A0A38", "fillAlpha": 0.55},
      {"shape": "roundRect", "x": 222, "y": 222, "width": 580, "height": 356, "corner": 40, "fill": "#000000", "fillAlpha": 0.3},
      {"shape": "roundRect", "x": 222, "y": 214, "width": 580, "height": 356, "corner": 40, "fill": "#FFF6E0", "line": "#E8B949", "lineWidth": 6},
      {"shape": "roundRect", "x": 312, "y": 190, "width": 400, "height": 60, "corner": 30, "fill": "#D6246E", "line": "#A8124F", "lineWidth": 3},
      {"text": "Welcome!", "x": 312, "y": 198, "width": 400, "height": 44, "size": 32, "color": "#FFFFFF", "align": "center", "bold": true, "font": "Changa One"},
      {"text": "How would you like to play?", "x": 252, "y": 300, "width": 520, "height": 40, "size": 26, "color": "#3A2A4D", "align": "center", "bold": true},
      {"text": "Your chips and levels are kept either way.", "x": 252, "y": 350, "width": 520, "height": 40, "size": 20, "color": "#3A2A4D", "align": "center"},
      {"name": "guestBtn", "symbol": "LOGIN_GUEST_BUTTON_{S}x", "x": 272, "y": 470},
      {"name": "fbBtn", "symbol": "LOGIN_FB_BUTTON_{S}x", "x": 532, "y": 470}]},
    "LOGIN_GUEST_BUTTON_{S}x": {"kind": "SimpleButton", "states": {"up": [{"shape": "roundRect", "width": 220, "height": 64, "corner": 22, "fill": "#46C04A", "line": "#2E9234", "lineWidth": 3}, {"text": "Play as Guest", "y": 14, "width": 220, "height": 40, "size": 26, "color": "#FFFFFF", "align": "center", "bold": true, "font": "Changa One"}], "down": [{"shape": "roundRect", "y": 2, "width": 220, "height": 64, "corner": 22, "fill": "#2E9234", "line": "#2E9234", "lineWidth": 3}, {"text": "Play as Guest", "y": 16, "width": 220, "height": 40, "size": 26, "color": "#FFFFFF", "align": "center", "bold": true, "font": "Changa One"}]}},
    "LOGIN_FB_BUTTON_{S}x": {"kind": "SimpleButton", "states": {"up": [{"shape": "roundRect", "width": 220, "height": 64, "corner": 22, "fill": "#3FA9F5", "line": "#1F78C8", "lineWidth": 3}, {"text": "Facebook", "y": 14, "width": 220, "height": 40, "size": 26, "color": "#FFFFFF", "align": "center", "bold": true, "font": "Changa One"}], "down": [{"shape": "roundRect", "y": 2, "width": 220, "height": 64, "corner": 22, "fill": "#1F78C8", "line": "#1F78C8", "lineWidth": 3}, {"text": "Facebook", "y": 16, "width": 220, "height": 40, "size": 26, "color": "#FFFFFF", "align": "center", "bold": true, "font": "Changa One"}]}},
    "FB_CONNECT_{S}x": {"kind": "SimpleButton", "states": {"up": [{"shape": "roundRect", "width": 120, "height": 40, "corner": 10, "fill": "#3B5998"}, {"text": "Connect", "width": 120, "height": 40, "size": 16, "color": "#FFFFFF", "align": "center"}, {"shape": "rect", "width": 0, "height": 0}]}},
    "FB_DISCONNECT_{S}x": {"kind": "SimpleButton", "states": {"up": [{"shape": "roundRect", "width": 120, "height": 40, "corner": 10, "fill": "#5A6B8C"}, {"text": "Disconnect", "width": 120, "height": 40, "size": 16, "color": "#FFFFFF", "align": "center"}, {"shape": "rect", "width": 0, "height": 0}]}},
    "GUEST_PIC_{S}x": {"kind": "Bitmap", "width": 60, "height": 60, "fill": "#A0A0A0"},
    "ICON_{S}x_WILD": {"children":[{"shape":"circle","x":-24,"y":-24,"width":48,"gradient":{"type":"radial","colors":["#9B4DFF","#4B1690"],"angle":90},"line":"#FFFFFF","lineWidth":2,"shadow":{"distance":2,"alpha":0.35,"blur":3}},{"shape":"star","x":-19,"y":-19,"width":38,"points":5,"inner":0.47,"gradient":{"type":"linear","colors":["#FF4D4D","#FFA31A","#FFE033","#3CC13B","#2D8CFF","#A04DFF"],"angle":90},"glow":{"color":"#FFFFFF","blur":2,"strength":3}}]},
    "ICON_{S}x_LUCKY": {"children":[{"shape":"circle","x":-24,"y":-24,"width":48,"gradient":{"type":"linear","colors":["#3CD66B","#168A3A"],"angle":90},"line":"#FFC933","lineWidth":2.5,"shadow":{"distance":2,"alpha":0.35,"blur":3}},{"text":"7","x":-24.0,"y":-24,"width":48,"height":45.0,"size":30,"color":"#FFE033","bold":true,"align":"center","font":"DejaVu Sans","glow":{"color":"#3A2A4D","blur":2,"strength":6}}]},
    "ICON_{S}x_FREECELL": {"children":[{"shape":"circle","x":-24,"y":-24,"width":48,"gradient":{"type":"linear","colors":["#5ED862","#2E9234"],"angle":90},"line":"#FFFFFF","lineWidth":2,"shadow":{"distance":2,"alpha":0.35,"blur":3}},{"shape":"polygon","points":[-12.5,0.0,-5.0,7.5,12.5,-10.0,16.25,-6.25,-5.0,15.0,-16.25,3.75],"fill":"#FFFFFF"}]},
    "ICON_{S}x_CHIPS": {"children":[{"shape":"circle","x":-24,"y":-24,"width":48,"fill":"#E5393E","line":"#8E1A1E","lineWidth":2,"shadow":{"distance":2,"alpha":0.35,"blur":3}},{"shape":"roundRect","x":15.0,"y":-3.0,"width":8,"height":6,"corner":3,"fill":"#FFFFFF","rotation":0},{"shape":"roundRect","x":9.435028842544403,"y":10.435028842544401,"width":8,"height":6,"corner":3,"fill":"#FFFFFF","rotation":0},{"shape":"roundRect","x":-3.9999999999999987,"y":16.0,"width":8,"height":6,"corner":3,"fill":"#FFFFFF","rotation":0},{"shape":"roundRect","x":-17.4350288425444,"y":10.435028842544403,"width":8,"height":6,"corner":3,"fill":"#FFFFFF","rotation":0},{"shape":"roundRect","x":-23.0,"y":-2.999999999999998,"width":8,"height":6,"corner":3,"fill":"#FFFFFF","rotation":0},{"shape":"roundRect","x":-17.435028842544405,"y":-16.4350288425444,"width":8,"height":6,"corner":3,"fill":"#FFFFFF","rotation":0},{"shape":"roundRect","x":-4.0000000000000036,"y":-22.0,"width":8,"height":6,"corner":3,"fill":"#FFFFFF","rotation":0},{"shape":"roundRect","x":9.4350288425444,"y":-16.435028842544405,"width":8,"height":6,"corner":3,"fill":"#FFFFFF","rotation":0},{"shape":"circle","x":-13,"y":-13,"width":26,"fill":"#C62A2F","line":"#FFFFFF","lineWidth":2},{"shape":"star","x":-7,"y":-7,"width":14,"points":5,"inner":0.45,"fill":"#FFFFFF"}]},
    "ICON_{S}x_COINS": {"children":[{"x":0,"y":0,"children":[{"shape":"circle","x":-23,"y":-23,"width":46,"gradient":{"type":"linear","colors":["#FFE680","#E09A00"],"angle":90},"line":"#B87800","lineWidth":2},{"shape":"circle","x":-16.56,"y":-16.56,"width":33.12,"gradient":{"type":"linear","colors":["#FFD23F","#F2A900"],"angle":90},"fillAlpha":1},{"shape":"star","x":-11.5,"y":-11.5,"width":23.0,"points":5,"inner":0.45,"fill":"#FFF6C8"}],"shadow":{"distance":2,"alpha":0.35,"blur":3}}]},
    "ICON_{S}x_CHEST": {"children":[{"shape":"roundRect","x":-22,"y":-6,"width":44,"height":26,"corner":6,"gradient":{"type":"linear","colors":["#A0612B","#6B3A14"],"angle":90},"line":"#4A260B","lineWidth":1.5,"shadow":{"distance":2,"alpha":0.35,"blur":3}},{"shape":"roundRect","x":-22,"y":-20,"width":44,"height":16,"corner":10,"gradient":{"type":"linear","colors":["#B8763A","#7E4518"],"angle":90},"line":"#4A260B","lineWidth":1.5},{"shape":"rect","x":-14,"y":-20,"width":5,"height":40,"fill":"#FFC933"},{"shape":"rect","x":9,"y":-20,"width":5,"height":40,"fill":"#FFC933"},{"shape":"roundRect","x":-5,"y":-9,"width":10,"height":11,"corner":3,"fill":"#FFC933","line":"#E09A00","lineWidth":1}]},
    "ICON_{S}x_DRAW5": {"children":[{"shape":"circle","x":-24,"y":-24,"width":48,"gradient":{"type":"radial","colors":["#FFB84D","#E07800"],"angle":90},"line":"#FFFFFF","lineWidth":2,"shadow":{"distance":2,"alpha":0.35,"blur":3}},{"shape":"circle","x":-16,"y":-16,"width":32,"fill":"#FFFFFF"},{"text":"+5","x":-20.0,"y":-13,"width":40,"height":25.5,"size":17,"color":"#3A2A4D","bold":true,"align":"center","font":"DejaVu Sans"}]},
    "ICON_{S}x_MULTI_FREE_CELL": {"children":[{"shape":"circle","x":-24,"y":-24,"width":48,"gradient":{"type":"linear","colors":["#5ED862","#2E9234"],"angle":90},"line":"#FFFFFF","lineWidth":2,"shadow":{"distance":2,"alpha":0.35,"blur":3}},{"shape":"polygon","points":[-14.2,-7.0,-10.48,-3.28,-1.8,-11.96,0.06,-10.1,-10.48,0.44,-16.06,-5.14],"fill":"#FFFFFF"},{"shape":"polygon","points":[1.8,-7.0,5.52,-3.28,14.2,-11.96,16.06,-10.1,5.52,0.44,-0.06,-5.14],"fill":"#FFFFFF"},{"shape":"polygon","points":[-6.2,8.0,-2.48,11.72,6.2,3.04,8.06,4.9,-2.48,15.44,-8.06,9.86],"fill":"#FFFFFF"}]},
    "ICON_{S}x_DOUBLE_COINS": {"children":[{"x":-7,"y":4,"children":[{"shape":"circle","x":-17,"y":-17,"width":34,"gradient":{"type":"linear","colors":["#FFE680","#E09A00"],"angle":90},"line":"#B87800","lineWidth":2},{"shape":"circle","x":-12.24,"y":-12.24,"width":24.48,"gradient":{"type":"linear","colors":["#FFD23F","#F2A900"],"angle":90},"fillAlpha":1},{"shape":"star","x":-8.5,"y":-8.5,"width":17.0,"points":5,"inner":0.45,"fill":"#FFF6C8"}],"shadow":{"distance":2,"alpha":0.35,"blur":3}},{"x":7,"y":-4,"children":[{"shape":"circle","x":-17,"y":-17,"width":34,"gradient":{"type":"linear","colors":["#FFE680","#E09A00"],"angle":90},"line":"#B87800","lineWidth":2},{"shape":"circle","x":-12.24,"y":-12.24,"width":24.48,"gradient":{"type":"linear","colors":["#FFD23F","#F2A900"],"angle":90},"fillAlpha":1},{"shape":"star","x":-8.5,"y":-8.5,"width":17.0,"points":5,"inner":0.45,"fill":"#FFF6C8"}],"shadow":{"distance":2,"alpha":0.35,"blur":3}},{"shape":"roundRect","x":2,"y":8,"width":24,"height":16,"corner":8,"fill":"#D6246E","line":"#FFFFFF","lineWidth":1.5},{"text":"x2","x":2,"y":7,"width":24,"height":16.5,"size":11,"color":"#FFFFFF","bold":true,"align":"center","font":"DejaVu Sans"}]},
    "ICON_{S}x_BUY": {"children":[{"shape":"circle","x":-24,"y":-24,"width":48,"gradient":{"type":"linear","colors":["#8A4DFF","#4B1690"],"angle":90},"line":"#FFFFFF","lineWidth":2,"shadow":{"distance":2,"alpha":0.35,"blur":3}},{"shape":"polygon","points":[3,-18,-10,2,-1,2,-4,18,10,-3,1,-3],"fill":"#FFE033","line":"#E09A00","lineWidth":1},{"shape":"circle","x":8,"y":8,"width":16,"fill":"#46C04A","line":"#FFFFFF","lineWidth":1.5},{"text":"+","x":8,"y":7,"width":16,"height":16.5,"size":11,"color":"#FFFFFF","bold":true,"align":"center","font":"DejaVu Sans"}]},
    "ANIM_{S}x_PLACE_TYPE_1": {"children":[{"name":"mc"}]},
    "ANIM_{S}x_PLACE_TYPE_1_NEW": {"children":[{"name":"mc","shadow":{"distance":2,"alpha":0.3,"blur":3}}]},
    "ANIM_{S}x_PLACE_TYPE_FREE_CELL": {"children":[{"name":"mc"},{"shape":"star","x":0,"y":0,"width":16,"points":4,"inner":0.3,"fill":"#FFF6C8","glow":{"color":"#FFE033","blur":4,"strength":2}},{"shape":"star","x":0,"y":0,"width":16,"points":4,"inner":0.3,"fill":"#FFF6C8","glow":{"color":"#FFE033","blur":4,"strength":2}},{"shape":"star","x":0,"y":0,"width":16,"points":4,"inner":0.3,"fill":"#FFF6C8","glow":{"color":"#FFE033","blur":4,"strength":2}}]},
    "ANIM_{S}x_COLLECT_TYPE_1": {"children":[{"children":[{"shape":"circle","x":-200,"y":-200,"width":400,"gradient":{"type":"radial","colors":["#FFF6C8","#FFC933","#FFC933"],"alphas":[1,0.6,0]}}],"x":200,"y":200},{"name":"mc"},{"shape":"star","x":0,"y":0,"width":16,"points":4,"inner":0.3,"fill":"#FFF6C8","glow":{"color":"#FFE033","blur":4,"strength":2}},{"shape":"star","x":0,"y":0,"width":16,"points":4,"inner":0.3,"fill":"#FFF6C8","glow":{"color":"#FFE033","blur":4,"strength":2}},{"shape":"star","x":0,"y":0,"width":16,"points":4,"inner":0.3,"fill":"#FFF6C8","glow":{"color":"#FFE033","blur":4,"strength":2}}]},
    "ANIM_{S}x_AWARD_GLOW_1": {"children":[{"children":[{"shape":"polygon","points":[0,0,-14,-125,14,-125],"fill":"#FFE680","fillAlpha":0.55,"rotation":0},{"shape":"polygon","points":[0,0,-14,-125,14,-125],"fill":"#FFE680","fillAlpha":0.55,"rotation":30},{"shape":"polygon","points":[0,0,-14,-125,14,-125],"fill":"#FFE680","fillAlpha":0.55,"rotation":60},{"shape":"polygon","points":[0,0,-14,-125,14,-125],"fill":"#FFE680","fillAlpha":0.55,"rotation":90},{"shape":"polygon","points":[0,0,-14,-125,14,-125],"fill":"#FFE680","fillAlpha":0.55,"rotation":120},{"shape":"polygon","points":[0,0,-14,-125,14,-125],"fill":"#FFE680","fillAlpha":0.55,"rotation":150},{"shape":"polygon","points":[0,0,-14,-125,14,-125],"fill":"#FFE680","fillAlpha":0.55,"rotation":180},{"shape":"polygon","points":[0,0,-14,-125,14,-125],"fill":"#FFE680","fillAlpha":0.55,"rotation":210},{"shape":"polygon","points":[0,0,-14,-125,14,-125],"fill":"#FFE680","fillAlpha":0.55,"rotation":240},{"shape":"polygon","points":[0,0,-14,-125,14,-125],"fill":"#FFE680","fillAlpha":0.55,"rotation":270},{"shape":"polygon","points":[0,0,-14,-125,14,-125],"fill":"#FFE680","fillAlpha":0.55,"rotation":300},{"shape":"polygon","points":[0,0,-14,-125,14,-125],"fill":"#FFE680","fillAlpha":0.55,"rotation":330}]},{"shape":"circle","x":-90,"y":-90,"width":180,"gradient":{"type":"radial","colors":["#FFFFFF","#FFD23F","#FFA31A"],"alphas":[0.95,0.6,0]}}]},
    "ANIM_{S}x_AWARD_ANIM_1": {"children":[{"shape":"roundRect","x":6,"y":-30,"width":30,"height":20,"corner":10,"fill":"#D6246E","line":"#FFFFFF","lineWidth":2,"shadow":{"distance":2,"alpha":0.35,"blur":3}},{"text":"x2","x":6,"y":-31,"width":30,"height":19.5,"size":13,"color":"#FFFFFF","bold":true,"align":"center","font":"DejaVu Sans"}]},
    "ANIM_BINGO_{S}x_MAIN": {"kind":"MovieClip","frames":12,"children":[{"x":136,"y":181,"frames":[1,3],"scaleX":0.5,"scaleY":0.5,"children":[{"shape":"star","x":-66,"y":-66,"width":132,"points":12,"inner":0.82,"gradient":{"type":"linear","colors":["#FFE680","#E09A00"],"angle":90},"line":"#FFFFFF","lineWidth":3}]},{"x":136,"y":181,"frames":[4,6],"scaleX":1.12,"scaleY":1.12,"children":[{"shape":"star","x":-66,"y":-66,"width":132,"points":12,"inner":0.82,"gradient":{"type":"linear","colors":["#FFE680","#E09A00"],"angle":90},"line":"#FFFFFF","lineWidth":3}]},{"x":136,"y":181,"frames":[7,0],"children":[{"shape":"star","x":-66,"y":-66,"width":132,"points":12,"inner":0.82,"gradient":{"type":"linear","colors":["#FFE680","#E09A00"],"angle":90},"line":"#FFFFFF","lineWidth":3,"shadow":{"distance":4,"alpha":0.35,"blur":6}}]},{"x":136,"y":93,"frames":[3,0],"children":[{"shape":"polygon","points":[-120,-6,-96,-6,-96,34,-120,34,-108,14],"fill":"#A8124F"},{"shape":"polygon","points":[120,-6,96,-6,96,34,120,34,108,14],"fill":"#A8124F"},{"shape":"roundRect","x":-100,"y":-20,"width":200,"height":46,"corner":14,"gradient":{"type":"linear","colors":["#E8337F","#A8124F"],"angle":90},"line":"#FFFFFF","lineWidth":2.5,"shadow":{"distance":3,"alpha":0.35,"blur":4}},{"text":"BINGO!","x":-100,"y":-21,"width":200,"height":45.0,"size":30,"color":"#FFFFFF","bold":true,"align":"center","font":"DejaVu Sans","glow":{"color":"#3A2A4D","blur":2,"strength":6}}]},{"name":"rankMc","x":136,"y":181,"frames":[1,0],"children":[{"name":"numTxt","text":"01","x":-52,"y":-38,"width":80,"height":66,"size":44,"color":"#FFFFFF","bold":true,"align":"right","font":"DejaVu Sans","glow":{"color":"#A8124F","blur":3,"strength":6}},{"name":"suffixTxt","text":"st","x":27,"y":-30,"width":40,"height":32,"size":20,"color":"#FFFFFF","bold":true,"align":"left","font":"DejaVu Sans","glow":{"color":"#A8124F","blur":2,"strength":6}},{"text":"PLACE","x":-45,"y":22,"width":90,"height":19.5,"size":13,"color":"#7A3A00","bold":true,"align":"center","font":"DejaVu Sans"}]}]},
    "ANIM_BINGO_{S}x_GLOW": {"children":[{"children":[{"shape":"polygon","points":[0,0,-18,-150,18,-150],"fill":"#FFFFFF","fillAlpha":0.45,"rotation":0},{"shape":"polygon","points":[0,0,-18,-150,18,-150],"fill":"#FFFFFF","fillAlpha":0.45,"rotation":24},{"shape":"polygon","points":[0,0,-18,-150,18,-150],"fill":"#FFFFFF","fillAlpha":0.45,"rotation":48},{"shape":"polygon","points":[0,0,-18,-150,18,-150],"fill":"#FFFFFF","fillAlpha":0.45,"rotation":72},{"shape":"polygon","points":[0,0,-18,-150,18,-150],"fill":"#FFFFFF","fillAlpha":0.45,"rotation":96},{"shape":"polygon","points":[0,0,-18,-150,18,-150],"fill":"#FFFFFF","fillAlpha":0.45,"rotation":120},{"shape":"polygon","points":[0,0,-18,-150,18,-150],"fill":"#FFFFFF","fillAlpha":0.45,"rotation":144},{"shape":"polygon","points":[0,0,-18,-150,18,-150],"fill":"#FFFFFF","fillAlpha":0.45,"rotation":168},{"shape":"polygon","points":[0,0,-18,-150,18,-150],"fill":"#FFFFFF","fillAlpha":0.45,"rotation":192},{"shape":"polygon","points":[0,0,-18,-150,18,-150],"fill":"#FFFFFF","fillAlpha":0.45,"rotation":216},{"shape":"polygon","points":[0,0,-18,-150,18,-150],"fill":"#FFFFFF","fillAlpha":0.45,"rotation":240},{"shape":"polygon","points":[0,0,-18,-150,18,-150],"fill":"#FFFFFF","fillAlpha":0.45,"rotation":264},{"shape":"polygon","points":[0,0,-18,-150,18,-150],"fill":"#FFFFFF","fillAlpha":0.45,"rotation":288},{"shape":"polygon","points":[0,0,-18,-150,18,-150],"fill":"#FFFFFF","fillAlpha":0.45,"rotation":312},{"shape":"polygon","points":[0,0,-18,-150,18,-150],"fill":"#FFFFFF","fillAlpha":0.45,"rotation":336}]},{"shape":"circle","x":-70,"y":-70,"width":140,"gradient":{"type":"radial","colors":["#FFFFFF","#FFF6C8"],"alphas":[0.9,0]}}]},
    "ANIM_BINGO_{S}x_CIRCLE_GLOW": {"children":[{"shape":"circle","x":-120,"y":-120,"width":240,"gradient":{"type":"radial","colors":["#FFFFFF","#FFF6C8","#FFFFFF"],"alphas":[0.7,0.35,0]}}]},
    "ANIM_BINGO_{S}x_YELLOW_GLOW": {"children":[{"shape":"star","x":-100,"y":-100,"width":200,"points":16,"inner":0.55,"gradient":{"type":"radial","colors":["#FFE033","#FFC933"],"alphas":[0.55,0]}}]},
    "ANIM_BINGO_{S}x_BAD": {"kind":"MovieClip","frames":12,"children":[{"shape":"roundRect","width":272,"height":313,"corner":20,"gradient":{"type":"linear","colors":["#DDF6FF","#7FC8F0"],"alphas":[0.75,0.85]},"line":"#FFFFFF","lineWidth":3,"frames":[1,0]},{"shape":"star","x":97,"y":73,"width":30,"points":6,"inner":0.25,"fill":"#FFFFFF","glow":{"color":"#BDEBFF","blur":4,"strength":2},"alpha":0.85,"frames":[1,0]},{"shape":"star","x":186,"y":52,"width":20,"points":6,"inner":0.25,"fill":"#FFFFFF","glow":{"color":"#BDEBFF","blur":4,"strength":2},"alpha":0.85,"frames":[2,0]},{"shape":"star","x":230,"y":177,"width":20,"points":6,"inner":0.25,"fill":"#FFFFFF","glow":{"color":"#BDEBFF","blur":4,"strength":2},"alpha":0.85,"frames":[3,0]},{"shape":"star","x":114,"y":190,"width":18,"points":6,"inner":0.25,"fill":"#FFFFFF","glow":{"color":"#BDEBFF","blur":4,"strength":2},"alpha":0.85,"frames":[4,0]},{"shape":"star","x":150,"y":95,"width":18,"points":6,"inner":0.25,"fill":"#FFFFFF","glow":{"color":"#BDEBFF","blur":4,"strength":2},"alpha":0.85,"frames":[5,0]},{"shape":"star","x":37,"y":146,"width":30,"points":6,"inner":0.25,"fill":"#FFFFFF","glow":{"color":"#BDEBFF","blur":4,"strength":2},"alpha":0.85,"frames":[6,0]},{"shape":"star","x":37,"y":101,"width":20,"points":6,"inner":0.25,"fill":"#FFFFFF","glow":{"color":"#BDEBFF","blur":4,"strength":2},"alpha":0.85,"frames":[1,0]},{"shape":"star","x":162,"y":149,"width":18,"points":6,"inner":0.25,"fill":"#FFFFFF","glow":{"color":"#BDEBFF","blur":4,"strength":2},"alpha":0.85,"frames":[2,0]},{"shape":"star","x":162,"y":69,"width":24,"points":6,"inner":0.25,"fill":"#FFFFFF","glow":{"color":"#BDEBFF","blur":4,"strength":2},"alpha":0.85,"frames":[3,0]},{"x":136,"y":123,"frames":[4,0],"children":[{"shape":"roundRect","x":-95,"y":-24,"width":190,"height":48,"corner":16,"gradient":{"type":"linear","colors":["#3FA9F5","#1F78C8"],"angle":90},"line":"#FFFFFF","lineWidth":2.5,"shadow":{"distance":2,"alpha":0.35,"blur":3}},{"text":"FROZEN!","x":-95,"y":-22,"width":190,"height":42.0,"size":28,"color":"#FFFFFF","bold":true,"align":"center","font":"DejaVu Sans","glow":{"color":"#0B3E73","blur":2,"strength":6}}]},{"name":"timerMc","symbol":"BINGO_TIMER_{S}x","x":136,"y":203,"frames":[1,0]}]},
    "BINGO_TIMER_{S}x": {"kind":"MovieClip","frames":2,"children":[{"shape":"roundRect","x":-62,"y":-26,"width":124,"height":52,"corner":26,"fill":"#1B2A4D","fillAlpha":0.85,"line":"#BDEBFF","lineWidth":2,"frames":[1,1]},{"name":"txt","text":"00:03","x":-62,"y":-22,"width":124,"height":44,"size":28,"color":"#FFFFFF","bold":true,"align":"center","font":"DejaVu Sans","frames":[1,1]},{"frames":[2,2],"children":[{"shape":"circle","x":-22,"y":-22,"width":44,"fill":"#1F78C8","line":"#FFFFFF","lineWidth":2},{"text":"!","x":-22,"y":-18,"width":44,"height":36.0,"size":24,"color":"#FFFFFF","bold":true,"align":"center","font":"DejaVu Sans"}]}]},
    "TUT_{S}x_MSG_BOX": {"children": [
      {"name": "bg", "shadow": {"distance": 4, "alpha": 0.35, "blur": 6}, "children": [
        {"shape": "roundRect", "width": 60, "height": 96, "corner": 48, "fill": "#FFF6E0", "line": "#E8B949", "lineWidth": 3},
        {"name": "rightMc", "children": [{"shape": "roundRect", "x": -60, "width": 60, "height": 96, "corner": 48, "fill": "#FFF6E0", "line": "#E8B949", "lineWidth": 3}]},
        {"name": "middleMc", "children": [
          {"shape": "rect", "x": -50, "width": 100, "height": 96, "fill": "#FFF6E0"},
          {"shape": "rect", "x": -50, "y": -1.5, "width": 100, "height": 3, "fill": "#E8B949"},
          {"shape": "rect", "x": -50, "y": 94.5, "width": 100, "height": 3, "fill": "#E8B949"}]}]},
      {"name": "txt", "text": "", "y": 28, "width": 300, "height": 44, "size": 24, "color": "#3A2A4D", "align": "center", "bold": true},
      {"name": "badgeMc", "y": 78, "children": [
        {"shape": "circle", "width": 40, "gradient": {"type": "linear", "colors": ["#FFE680", "#E09A00"]}, "line": "#FFFFFF", "lineWidth": 2},
        {"shape": "star", "x": 8, "y": 8, "width": 24, "points": 5, "inner": 0.5, "fill": "#FFFFFF"}]}]},
    "TUT_{S}x_ARROW": {"kind": "MovieClip", "frames": 12, "children": [
      {"frames": [1, 2], "y": 0, "children": [{"symbol": "TUT_{S}x_ARROW_SHAPE"}]},
      {"frames": [3, 4], "y": 4, "children": [{"symbol": "TUT_{S}x_ARROW_SHAPE"}]},
      {"frames": [5, 6], "y": 8, "children": [{"symbol": "TUT_{S}x_ARROW_SHAPE"}]},
      {"frames": [7, 8], "y": 10, "children": [{"symbol": "TUT_{S}x_ARROW_SHAPE"}]},
      {"frames": [9, 10], "y": 8, "children": [{"symbol": "TUT_{S}x_ARROW_SHAPE"}]},
      {"frames": [11, 12], "y": 4, "children": [{"symbol": "TUT_{S}x_ARROW_SHAPE"}]}]},
    "TUT_{S}x_ARROW_SHAPE": {"children": [
      {"shape": "polygon", "points": [0, 0, 34, 40, 14, 40, 14, 84, -14, 84, -14, 40, -34, 40], "gradient": {"type": "linear", "colors": ["#FFE680", "#E09A00"]}, "line": "#FFFFFF", "lineWidth": 4, "shadow": {"distance": 3, "alpha": 0.4, "blur": 4}}]},
    "TUT_{S}x_FOCUS": {"width": 100, "height": 100},
    "LOADING_ANIMATION_{S}x": {"children": [
      {"shape": "circle", "width": 40, "fill": "#FFFFFF"}, {"shape": "circle", "width": 40, "fill": "#FFFFFF"},
      {"shape": "circle", "width": 60, "fill": "#F0B020"}, {"text": "", "width": 10, "height": 10},
      {"shape": "circle", "width": 40, "fill": "#FFFFFF"}]},
    "CORE_BUTTON_{S}x": {"kind": "SimpleButton", "states": {
      "up": [{"shape": "roundRect", "y": 4, "width": 160, "height": 50, "corner": 18, "fill": "#000000", "fillAlpha": 0.25}, {"shape": "roundRect", "y": 0, "width": 160, "height": 50, "corner": 18, "gradient": {"type": "linear", "colors": ["#46C04A", "#2E9234"]}, "line": "#FFFFFF", "lineWidth": 2}, {"shape": "roundRect", "x": 12, "y": 3, "width": 136, "height": 16, "corner": 16, "fill": "#FFFFFF", "fillAlpha": 0.3}, {"text": "OK", "y": 9, "width": 160, "height": 40, "size": 22, "color": "#FFFFFF", "align": "center", "bold": true, "font": "DejaVu Sans", "glow": {"color": "#1A4A1A", "alpha": 0.9, "blur": 2, "strength": 6}}, {"shape": "rect", "width": 0, "height": 0}],
      "over": [{"shape": "roundRect", "y": 4, "width": 160, "height": 50, "corner": 18, "fill": "#000000", "fillAlpha": 0.25}, {"shape": "roundRect", "y": 0, "width": 160, "height": 50, "corner": 18, "gradient": {"type": "linear", "colors": ["#5AD05E", "#38A03E"]}, "line": "#FFFFFF", "lineWidth": 2}, {"shape": "roundRect", "x": 12, "y": 3, "width": 136, "height": 16, "corner": 16, "fill": "#FFFFFF", "fillAlpha": 0.4}, {"text": "OK", "y": 9, "width": 160, "height": 40, "size": 22, "color": "#FFFFFF", "align": "center", "bold": true, "font": "DejaVu Sans", "glow": {"color": "#1A4A1A", "alpha": 0.9, "blur": 2, "strength": 6}}, {"shape": "rect", "width": 0, "height": 0}],
      "down": [{"shape": "roundRect", "y": 6, "width": 160, "height": 50, "corner": 18, "fill": "#000000", "fillAlpha": 0.25}, {"shape": "roundRect", "y": 2, "width": 160, "height": 50, "corner": 18, "gradient": {"type": "linear", "colors": ["#3CAE40", "#26802C"]}, "line": "#FFFFFF", "lineWidth": 2}, {"shape": "roundRect", "x": 12, "y": 5, "width": 136, "height": 16, "corner": 16, "fill": "#FFFFFF", "fillAlpha": 0.2}, {"text": "OK", "y": 11, "width": 160, "height": 40, "size": 22, "color": "#FFFFFF", "align": "center", "bold": true, "font": "DejaVu Sans", "glow": {"color": "#1A4A1A", "alpha": 0.9, "blur": 2, "strength": 6}}, {"shape": "rect", "width": 0, "height": 0}]}},
    "CORE_CLOSE_BUTTON_{S}x": {"kind": "SimpleButton", "states": {
      "up": [{"shape": "circle", "y": 3, "width": 56, "fill": "#000000", "fillAlpha": 0.25}, {"shape": "circle", "y": 0, "width": 56, "gradient": {"type": "linear", "colors": ["#F04848", "#B01E1E"]}, "line": "#FFFFFF", "lineWidth": 4}, {"shape": "polygon", "points": [18, 14, 28, 24, 38, 14, 42, 18, 32, 28, 42, 38, 38, 42, 28, 32, 18, 42, 14, 38, 24, 28, 14, 18], "y": 0, "fill": "#FFFFFF"}, {"shape": "rect", "width": 0, "height": 0}],
      "down": [{"shape": "circle", "y": 5, "width": 56, "fill": "#000000", "fillAlpha": 0.25}, {"shape": "circle", "y": 2, "width": 56, "gradient": {"type": "linear", "colors": ["#D03030", "#B01E1E"]}, "line": "#FFFFFF", "lineWidth": 4}, {"shape": "polygon", "points": [18, 14, 28, 24, 38, 14, 42, 18, 32, 28, 42, 38, 38, 42, 28, 32, 18, 42, 14, 38, 24, 28, 14, 18], "y": 2, "fill": "#FFFFFF"}, {"shape": "rect", "width": 0, "height": 0}]}},
    "CORE_TIMER_{S}x": {"kind": "MovieClip", "frames": 2, "children": [
      {"name": "txt", "text": "", "width": 80, "height": 40, "size": 24, "color": "#FFFFFF", "frames": [1, 1]}]}
  }
})";

// The name with its "{S}" filled in; a name without one stays as it is.
std::string withScale(const std::string& name, const std::string& scale) {
    // Only the first marker is looked for, which is enough because no name in the art text has
    // more than one. A second one would stay in the result as plain text.
    const auto at = name.find("{S}");
    // A name without the marker would come out the same for both scales, and the two definitions
    // would then compete for one name in the shared class space. Give each new symbol in the art
    // text a "{S}" for that reason.
    if (at == std::string::npos) return name;
    std::string out;
    // Room for the whole name plus the digit is a little more than needed, since the three marker
    // characters drop out. "CORE_BUTTON_{S}x" with "2" reserves 17 characters and uses 14, so the
    // appends below need no second allocation.
    out.reserve(name.size() + scale.size());
    // Joins the part before the marker, the scale and the part after it; 3 is the length of "{S}".
    // For "CORE_BUTTON_{S}x" the marker is at 12, so the first 12 characters are kept, "2" is
    // added and copying goes on from 15, which gives "CORE_BUTTON_2x". Since the marker was found
    // in full, at + 3 is at most the name's length, so the append can't go out of range; a name
    // that ends in the marker just adds nothing.
    out.append(name, 0, at).append(scale).append(name, at + 3, std::string::npos);
    return out;
}

// Multiplies the lengths of a node list in place and fills in the scale of each symbol reference,
// then does the same for the children. It works on the caller's nodes, so it must run exactly once
// on a fresh copy: a second run at 2 would make the lengths four times as large. At scale 1 the
// products change nothing, but the walk is still needed, because the symbol references carry their
// marker until line by line each node has been visited.
void scaleNodes(std::vector<platform::art::ArtNode>& nodes, double s) {
    for (auto& n : nodes) {
        // Positions scale along with sizes, or the parts of a popup would drift apart. In
        // GENERIC_POPUP_SMALL the first button moves from 171, 220 to 342, 440 at scale 2.
        // Negative offsets grow the same way: the close button's y of -16 becomes -32 and still
        // sticks out above the panel by the same share.
        n.x *= s;
        n.y *= s;
        // The popup panel of 726 by 400 becomes 1452 by 800. Circles and stars in the art text
        // give only a width, so for them this line carries the whole size.
        n.width *= s;
        n.height *= s;
        // The corner has to grow with the box to keep its outline: the panel's 44 becomes 88. Left
        // at 44, the larger box would look more square than the small one.
        n.corner *= s;
        // The letter size goes up together with the width and height of its text box. A title of
        // size 28 in a box of 500 by 46 becomes size 56 in 1000 by 92, so a text fills the same
        // share of its box at either scale.
        n.size *= s;
        // Line widths are lengths too; the panel's border of 6 is drawn at 12. Values that are
        // ratios, angles or counts, such as alpha, rotation, a star's inner radius, scaleX and
        // frame ranges, are left alone here, because they mean the same at every scale.
        n.lineWidth *= s;
        // "points" has two meanings in the art text. For a polygon it is a flat list of x and y
        // values, all of them lengths, so the arrow's 34, 40 becomes 68, 80. For a star it is the
        // number of tips, which must stay 5 at any scale. The shape test keeps the two apart, and
        // a new shape whose points are coordinates has to be added to it.
        if (n.shape == platform::art::ArtNode::ShapeType::Polygon)
            for (double& p : n.points) p *= s;
        // Shadows and glows are measured in pixels as well. Their lengths are multiplied, while
        // strength and alpha are not touched, since those say how strong an effect is and not how
        // far it reaches.
        for (auto& f : n.filters) {
            // A shadow with blur 8 gets blur 16 at scale 2, so that its soft edge covers the same
            // share of the larger panel.
            f.blur *= s;
            // The offset of a shadow from its shape; an unscaled one would make the larger art
            // look flatter.
            f.distance *= s;
        }
        // Points the reference at the symbol of the same scale, so GENERIC_POPUP_SMALL_2x holds
        // CORE_BUTTON_2x and not the small button. Only the node's place is scaled here; the
        // button's own drawing is scaled when its definition passes through atScale. The digit
        // must be the one atScale writes into the definitions. This line knows two cases, 1 and
        // everything else as "2", so it has to be extended along with registry() if a third scale
        // is added.
        if (!n.symbol.empty()) n.symbol = withScale(n.symbol, s == 1 ? "1" : "2");
        // Children are held inside their parent, so each node is reached once and each length is
        // multiplied once. A reference to another symbol is not followed, which keeps shared
        // symbols such as CORE_BUTTON from being scaled again for each popup that uses them.
        scaleNodes(n.children, s);
    }
}

// The library at one scale: names filled in, every length multiplied by the scale.
std::shared_ptr<platform::art::ArtLibrary> atScale(const platform::art::ArtLibrary& base, int scale) {
    // The definitions are collected as pointers to const, so once a copy is in this list it can no
    // longer be changed through it.
    std::vector<std::shared_ptr<const platform::art::SymbolDef>> symbols;
    for (const auto& def : base.symbols()) {
        // Asking rfind to start at position 0 makes it a test for a prefix, without searching the
        // rest of the name. It drops two symbols at scale 1, the popup and GDPR_POPUP_BUTTON, and
        // no remaining symbol refers to either. A lookup therefore has to ask for "GDPR_POPUP_2x";
        // its panel of 726 by 452 is 1452 by 904 there.
        if (scale == 1 && def->name.rfind("GDPR_POPUP_", 0) == 0) continue;  // the consent popup is 2x only
        // Works on a copy because both scales are made from the same base. If the first pass
        // changed the base itself, its names would already read "1x", the marker would be gone and
        // the second pass could not produce any "2x" names.
        auto copy = std::make_shared<platform::art::SymbolDef>(*def);
        // Writes the scale as a digit into the definition's own name, giving "TUT_1x_ARROW" and
        // "TUT_2x_ARROW". This is the name under which getClass finds it, and the one the
        // references filled in by scaleNodes have to match.
        copy->name = withScale(copy->name, std::to_string(scale));
        // The symbol's own size is kept apart from its nodes, so scaleNodes does not reach it. It
        // matters for symbols that have a size but no children: GUEST_PIC goes from 60 by 60 to
        // 120 by 120, and TUT_{S}x_FOCUS from 100 by 100 to 200 by 200. Without these two lines
        // such symbols would be equally large at both scales.
        copy->width *= scale;
        copy->height *= scale;
        // A plain symbol keeps its nodes in children and a button keeps them in lists per state,
        // so all five lists are walked whatever the kind; an empty one passes through without
        // effect. The loop runs over addresses because a braced list of the vectors themselves
        // would hold copies, and the scaling would be lost. A new node list in SymbolDef has to be
        // added here, or its art would stay at scale 1 with unfilled references.
        for (auto* list : {&copy->children, &copy->up, &copy->over, &copy->down, &copy->hit}) scaleNodes(*list, scale);
        // Has to come last in the loop: all changes go through the non-const pointer, which is
        // moved away here.
        symbols.push_back(std::move(copy));
    }
    // Each scale gets a library name of its own, "core_1x" or "core_2x". The list is moved in, so
    // the library takes over the definitions made above without copying them.
    return std::make_shared<platform::art::ArtLibrary>("core_" + std::to_string(scale) + "x", std::move(symbols));
}

// Its own class space (classes point back at the space they live in, so it is filled in place).
platform::art::ClassSpace& registry() {
    // Created at the first call and kept until the program ends. It is declared before the flag
    // below because the code that sets the flag fills it. Being static, it can also be used in the
    // lambda without a capture.
    static platform::art::ClassSpace space;
    // The flag exists for the sake of its initialiser, which C++ runs a single time even when
    // several threads make the first call together; the others wait until it is done. Nothing
    // called from the lambda may call registry() again, directly or through getClass, since
    // entering a static's initialisation from within itself is undefined.
    static const bool filled = [] {
        // Read once for both scales. The result still has "{S}" in its names and the lengths as
        // written in the text, and it can go away after the lambda, because atScale copies every
        // definition it uses.
        auto base = platform::art::ArtLibraryReader::read(kCoreArt);
        // If the text can't be read, for instance after a slip in editing the JSON, the space
        // stays empty. The flag is set all the same, so no later call tries again and lookups for
        // the rest of the run go to an empty space.
        if (!base) return false;
        // Both libraries go into one space, which works because the names never meet: each symbol
        // in the text has the marker, so one pass yields only "1x" names and the other only "2x"
        // names.
        space.define(atScale(*base, 1));
        // The larger set is the full one, with 41 symbols against 39 at scale 1, the difference
        // being the two of the consent popup.
        space.define(atScale(*base, 2));
        return true;
    }();
    (void)filled;
    // Handed out by reference, as a copy would leave its classes pointing back at the original
    // space.
    return space;
}

}  // namespace

// Expects the full name with the digit already in place, such as "CORE_BUTTON_2x"; the form with
// "{S}" is not defined anywhere. The first call of this or names() also pays for reading and
// scaling the whole library. A caller has to be ready for a name that isn't found, as
// EmbeddedArt's make() is when it tests the class before creating anything.
platform::art::ArtClassPtr EmbeddedAssets_Core::getClass(const std::string& name) {
    return registry().getDefinition(name);
}

// Takes only the last part of the name, for instance "MAIN", "GLOW" or "BAD", and adds the prefix
// and the scale itself. BINGO_TIMER lies outside the prefix and can't be fetched this way; it
// comes along as a part of the "BAD" symbol, or by its full name through getClass.
platform::art::ArtClassPtr EmbeddedAssets_Core::getBingoAnimAsset(const std::string& name) {
    // The layout is asked at each call, so a changed scale counts from the next call on, while
    // objects made earlier keep their size. The cast cuts off the fraction: 1.5 gives 1 and 2.0
    // gives 2.
    int scale = static_cast<int>(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
    // A scale below 1, as 0.5 becomes after the cast, is raised to 1, so small layouts use the 1x
    // art. With a layout scale of 2 and "GLOW" the name is "ANIM_BINGO_2x_GLOW". Nothing limits
    // the value upwards, and only 1x and 2x are defined, so the layout's scale has to stay below 3
    // for the name to exist.
    return getClass("ANIM_BINGO_" + std::to_string(scale < 1 ? 1 : scale) + "x_" + name);
}

// Lists the filled-in names of both scales, each one usable with getClass. The list is returned by
// value, so EmbeddedArtClasses may shorten its own to the number of slots without any effect on
// the classes here. Calling it fills the space if that has not happened yet, which means
// registration works without an earlier lookup.
std::vector<std::string> EmbeddedAssets_Core::names() { return registry().names(); }

}  // namespace bingo
