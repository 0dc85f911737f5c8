// The colouring pictures: 39 line drawings of ours, each a list of simple shapes. A shape is one
// region: its picture is white where the shape shows (the shapes after it, drawn over it, cut
// it), so a tap colours the part that is really under the finger. The line art strokes every
// shape's edge; the thumbnail on the picker shows it small. Also the picker's and the colouring
// scene's panels and buttons.
//
// Shapes are written in a 760 x 600 box, y down:  c cx cy r  ·  e cx cy rx ry  ·  r x y w h  ·
// o x y w h radius (rounded)  ·  h cx cy size (a heart)  ·  p x y x y ... (a polygon)  ·
// a cx cy outer inner (the upper half of a ring)  ·  d M x y L x y Q x y x y C x y x y x y Z
// (a path: moves, lines, quadratic and cubic curves, closed).
// A line "l" followed by path steps is no region: a detail drawn within one (an eye, a vein, a
// seam), stroked in the line art only and cut, like any edge, by the regions drawn after it.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/colouring.hpp"
#include "packer/kit/drawing.hpp"
#include "packer/kit/palette.hpp"
#include "packer/kit/picture.hpp"
#include "packer/kit/ui.hpp"
#include "packer/kit/word.hpp"

namespace {

using namespace pack;

// The box the shapes are written in and also the pixel size of the line art and the regions, one
// unit to a pixel. As both use the same box, a region laid on its line art at the same corner fits
// without any offset. Changing these numbers does not scale the shapes; it only crops them or
// leaves room.
constexpr int kW = 760, kH = 600;

// One picture. The order of its shapes is the drawing order, so a later region covers an earlier
// one, and a region's number is its place among the shapes that are not lines. The apple's stem is
// region 0, its leaf 1 and its body 2; the two details after them have no number. Moving or
// inserting a region therefore renumbers the ones behind it, and with them their files.
struct Art {
    // Goes into the table beside the path of the line art, and into the text that describes the
    // picture.
    const char* name;
    std::vector<const char*> shapes;
};

// clang-format off
const std::vector<Art> kArt = {
    {"apel", {"d M 372 178 C 366 140 360 110 350 80 L 370 74 C 384 110 390 146 392 178 Z", "d M 390 122 C 424 72 494 60 544 80 C 514 130 444 148 390 122 Z", "d M 380 170 C 330 130 200 120 170 260 C 150 380 240 560 330 570 C 355 572 370 560 380 556 C 390 560 405 572 430 570 C 520 560 610 380 590 260 C 560 120 430 130 380 170 Z", "l M 398 120 Q 470 98 532 82", "l M 236 290 Q 226 350 248 410"}},
    {"es krim", {"p 270 300 490 300 380 580", "d M 250 312 C 214 300 216 240 262 230 C 250 160 320 122 380 130 C 440 122 510 160 498 230 C 544 240 546 300 510 312 C 490 332 460 302 440 322 C 420 342 400 312 380 322 C 360 338 330 312 310 326 C 290 336 270 322 250 312 Z", "c 380 112 34", "l M 283 334 L 430 454", "l M 316 418 L 400 530", "l M 477 334 L 330 454", "l M 444 418 L 360 530", "l M 384 80 Q 392 50 416 36", "l M 300 200 Q 320 170 350 160"}},
    {"rumah", {"r 180 260 400 300", "p 140 270 380 60 620 270", "r 330 400 100 160", "r 220 320 80 70", "l M 260 322 L 260 388", "l M 222 355 L 298 355", "l M 404 482 C 404 478 408 474 412 474 C 416 474 420 478 420 482 C 420 486 416 490 412 490 C 408 490 404 486 404 482 Z", "l M 250 210 L 510 210", "l M 310 160 L 450 160", "l M 470 320 L 540 320", "l M 480 360 L 550 360", "l M 200 420 L 290 420", "l M 470 460 L 540 460"}},
    {"bola", {"c 380 300 250", "d M 380 52 C 296 150 296 450 380 548 C 464 450 464 150 380 52 Z", "l M 140 240 Q 380 320 620 240", "l M 150 380 Q 380 450 610 380", "l M 230 110 Q 300 300 230 490", "l M 530 110 Q 460 300 530 490"}},
    {"ikan", {"d M 540 300 L 700 180 C 680 260 680 340 700 420 Z", "d M 120 300 C 170 180 400 150 566 300 C 400 450 170 420 120 300 Z", "c 230 282 30", "l M 310 216 Q 344 300 310 384", "l M 400 250 Q 420 270 400 290", "l M 450 270 Q 470 290 450 310", "l M 400 310 Q 420 330 400 350", "l M 134 312 Q 156 322 180 314", "l M 330 204 Q 380 150 450 206", "l M 226 276 C 226 270 230 266 236 266 C 242 266 246 270 246 276 C 246 282 242 286 236 286 C 230 286 226 282 226 276 Z"}},
    {"mobil", {"d M 210 300 L 280 190 C 290 176 300 170 320 170 L 470 170 C 490 170 500 176 510 190 L 580 300 Z", "d M 80 400 C 80 330 110 300 170 296 L 600 296 C 660 300 690 340 690 400 L 690 430 C 690 450 670 460 650 460 L 110 460 C 90 460 80 450 80 430 Z", "c 220 460 62", "c 560 460 62", "l M 300 192 L 378 192 L 378 288 L 244 288 Z", "l M 402 192 L 480 192 L 546 288 L 402 288 Z", "l M 390 306 L 390 440", "l M 420 336 L 452 336", "l M 640 352 C 640 344 646 338 654 338 C 662 338 668 344 668 352 C 668 360 662 366 654 366 C 646 366 640 360 640 352 Z", "l M 196 460 C 196 447 207 436 220 436 C 233 436 244 447 244 460 C 244 473 233 484 220 484 C 207 484 196 473 196 460 Z", "l M 536 460 C 536 447 547 436 560 436 C 573 436 584 447 584 460 C 584 473 573 484 560 484 C 547 484 536 473 536 460 Z", "l M 92 380 L 128 380"}},
    {"matahari", {"p 380 20 430 190 560 80 490 240 700 240 510 330 640 470 460 400 440 580 380 420 320 580 300 400 120 470 250 330 60 240 270 240 200 80 330 190", "c 380 300 150", "l M 316 270 Q 330 250 344 270", "l M 416 270 Q 430 250 444 270", "l M 320 330 Q 380 380 440 330", "l M 286 320 C 286 312 292 306 300 306 C 308 306 314 312 314 320 C 314 328 308 334 300 334 C 292 334 286 328 286 320 Z", "l M 446 320 C 446 312 452 306 460 306 C 468 306 474 312 474 320 C 474 328 468 334 460 334 C 452 334 446 328 446 320 Z"}},
    {"jamur", {"d M 300 320 C 290 420 280 520 300 560 C 340 582 420 582 460 560 C 480 520 470 420 460 320 Z", "d M 96 330 C 96 160 240 68 380 68 C 520 68 664 160 664 330 C 560 362 200 362 96 330 Z", "l M 214 210 C 214 190 230 174 250 174 C 270 174 286 190 286 210 C 286 230 270 246 250 246 C 230 246 214 230 214 210 Z", "l M 390 140 C 390 123 403 110 420 110 C 437 110 450 123 450 140 C 450 157 437 170 420 170 C 403 170 390 157 390 140 Z", "l M 504 240 C 504 220 520 204 540 204 C 560 204 576 220 576 240 C 576 260 560 276 540 276 C 520 276 504 260 504 240 Z", "l M 344 270 C 344 256 356 244 370 244 C 384 244 396 256 396 270 C 396 284 384 296 370 296 C 356 296 344 284 344 270 Z", "l M 142 300 C 142 290 150 282 160 282 C 170 282 178 290 178 300 C 178 310 170 318 160 318 C 150 318 142 310 142 300 Z", "l M 340 420 Q 336 480 346 530"}},
    {"balon", {"d M 380 60 C 500 60 580 150 580 260 C 580 380 480 456 392 466 L 368 466 C 280 456 180 380 180 260 C 180 150 260 60 380 60 Z", "d M 380 462 L 410 500 L 350 500 Z", "l M 380 500 C 350 530 410 560 380 596", "l M 262 190 Q 276 140 318 114"}},
    {"hati", {"h 380 320 260", "h 380 300 120", "l M 220 200 Q 210 240 230 270", "l M 560 110 L 560 150", "l M 540 130 L 580 130", "l M 180 420 L 180 450", "l M 165 435 L 195 435"}},
    {"bunga", {"c 380 140 75", "c 470 210 75", "c 440 320 75", "c 320 320 75", "c 290 210 75", "r 365 300 30 290", "c 380 235 60", "l M 365 470 Q 300 420 250 450 Q 300 500 365 490", "l M 395 520 Q 460 470 510 500 Q 460 550 395 540", "l M 365 470 L 290 460", "l M 395 520 L 470 510", "l M 352 220 C 352 216 356 212 360 212 C 364 212 368 216 368 220 C 368 224 364 228 360 228 C 356 228 352 224 352 220 Z", "l M 392 220 C 392 216 396 212 400 212 C 404 212 408 216 408 220 C 408 224 404 228 400 228 C 396 228 392 224 392 220 Z", "l M 356 250 Q 380 266 404 250"}},
    {"kereta", {"o 40 300 260 160 20", "r 180 170 120 130", "r 165 150 150 30", "r 70 210 50 90", "c 100 490 50", "c 240 490 50",
                "o 320 320 190 140 20", "o 530 320 190 140 20", "c 370 490 40", "c 460 490 40", "c 580 490 40", "c 670 490 40",
                "r 205 195 70 60", "r 355 345 120 60", "r 565 345 120 60", "c 95 150 35", "c 130 90 45"}},
    {"kupu-kupu", {"e 250 200 130 110", "e 510 200 130 110", "e 270 400 100 90", "e 490 400 100 90", "e 380 320 30 190", "c 380 120 40",
                   "c 320 40 18", "c 440 40 18", "c 250 200 45"}},
    {"robot", {"o 270 40 220 160 30", "c 330 110 25", "c 430 110 25", "r 330 160 100 20", "r 372 10 16 30", "c 380 10 12", "r 350 200 60 20",
               "o 230 220 300 220 30", "o 300 260 160 90 15", "c 330 390 18", "c 430 390 18", "o 150 230 70 190 30", "o 540 230 70 190 30",
               "c 185 440 35", "c 575 440 35", "o 270 440 80 150 20", "o 410 440 80 150 20", "r 230 410 300 20"}},
    {"pohon", {"r 340 350 80 240", "c 280 240 120", "c 480 240 120", "c 380 130 130", "c 290 270 25", "c 470 280 25", "c 390 120 25", "l M 362 420 Q 356 470 364 520", "l M 398 450 Q 404 500 396 560", "l M 290 245 L 296 232", "l M 470 255 L 476 242", "l M 390 95 L 396 82", "l M 220 170 Q 240 150 270 150", "l M 520 170 Q 540 190 540 220"}},
    {"ulat", {"c 110 380 70", "c 200 350 75", "c 300 330 75", "c 400 340 75", "c 500 360 75", "c 590 330 75", "c 660 230 90",
              "c 630 200 18", "c 700 200 18", "c 610 100 20", "c 710 100 20", "l M 640 262 Q 660 280 684 262", "l M 110 450 L 104 480", "l M 200 425 L 196 456", "l M 300 405 L 296 436", "l M 400 415 L 396 446", "l M 500 435 L 496 466", "l M 590 405 L 586 436"}},
    {"perahu", {"p 110 420 650 420 560 540 200 540", "r 370 80 20 340", "p 390 100 390 400 620 400", "p 360 140 360 400 170 400",
                "p 390 80 470 100 390 120", "e 380 560 330 30"}},
    {"burung hantu", {"e 380 330 210 250", "e 380 400 130 150", "c 300 220 70", "c 460 220 70", "c 300 220 28", "c 460 220 28",
                      "p 355 280 405 280 380 330", "e 320 575 45 20", "e 440 575 45 20"}},
    {"kucing", {"c 380 330 220", "p 190 220 230 60 330 140", "p 570 220 530 60 430 140", "e 300 300 30 40", "e 460 300 30 40", "p 355 370 405 370 380 400", "e 380 450 60 30", "l M 236 190 L 250 110 L 300 146", "l M 524 190 L 510 110 L 460 146", "l M 300 280 L 300 320", "l M 460 280 L 460 320", "l M 330 400 L 200 380", "l M 330 414 L 196 424", "l M 430 400 L 560 380", "l M 430 414 L 564 424", "l M 380 400 L 380 420"}},
    {"kue", {"p 200 320 560 320 510 560 250 560", "e 380 300 210 90", "c 380 200 90", "c 380 100 40", "r 300 330 20 220", "r 440 330 20 220", "l M 240 340 L 268 550", "l M 520 340 L 492 550", "l M 380 330 L 380 556", "l M 384 62 Q 396 36 420 26", "l M 330 170 Q 350 150 370 148", "l M 196 300 Q 230 340 260 310 Q 290 350 320 316", "l M 440 316 Q 470 350 500 310 Q 530 340 564 300"}},
    {"pir", {"r 372 50 16 80", "d M 392 104 C 420 56 480 44 524 62 C 504 108 444 122 392 104 Z", "d M 380 116 C 334 116 322 166 318 214 C 314 266 236 300 228 404 C 220 512 300 580 380 580 C 460 580 540 512 532 404 C 524 300 446 266 442 214 C 438 166 426 116 380 116 Z", "l M 404 100 Q 460 82 512 64", "l M 290 420 Q 292 480 334 520"}},
    {"manusia salju", {"c 380 450 140", "c 380 260 105", "c 380 110 75", "r 320 10 120 60", "l M 296 70 L 464 70", "l M 344 100 C 344 96 348 92 352 92 C 356 92 360 96 360 100 C 360 104 356 108 352 108 C 348 108 344 104 344 100 Z", "l M 400 100 C 400 96 404 92 408 92 C 412 92 416 96 416 100 C 416 104 412 108 408 108 C 404 108 400 104 400 100 Z", "l M 380 118 L 430 130 L 380 138", "l M 350 150 Q 380 166 410 150", "l M 371 230 C 371 225 375 221 380 221 C 385 221 389 225 389 230 C 389 235 385 239 380 239 C 375 239 371 235 371 230 Z", "l M 371 280 C 371 275 375 271 380 271 C 385 271 389 275 389 280 C 389 285 385 289 380 289 C 375 289 371 285 371 280 Z", "l M 370 410 C 370 404 374 400 380 400 C 386 400 390 404 390 410 C 390 416 386 420 380 420 C 374 420 370 416 370 410 Z", "l M 370 460 C 370 454 374 450 380 450 C 386 450 390 454 390 460 C 390 466 386 470 380 470 C 374 470 370 466 370 460 Z", "l M 280 240 L 170 190 L 150 150", "l M 170 190 L 130 196", "l M 480 240 L 590 190 L 610 150", "l M 590 190 L 630 196", "l M 306 184 Q 380 210 454 184"}},
    {"bintang", {"p 380 20 450 220 660 220 490 340 560 560 380 430 200 560 270 340 100 220 310 220", "c 330 260 22", "c 430 260 22",
                 "e 380 330 45 20", "c 300 320 18"}},
    {"cangkir", {"e 380 540 280 50", "o 470 270 160 170 70", "o 170 200 330 320 60", "e 335 210 160 35", "l M 280 150 Q 260 120 280 90 Q 300 60 280 30", "l M 340 140 Q 320 110 340 80 Q 360 50 340 20", "l M 400 150 Q 380 120 400 90 Q 420 60 400 30", "l M 250 360 Q 335 400 420 360"}},
    {"bus", {"o 60 140 640 340 40", "r 100 180 120 110", "r 240 180 120 110", "r 380 180 120 110", "r 520 180 120 110",
             "r 560 300 90 160", "c 180 490 60", "c 560 490 60", "c 80 420 20", "c 680 420 20", "r 60 320 500 30"}},
    {"kumbang", {"e 380 150 110 72", "e 380 350 220 200", "c 290 330 50", "c 470 330 50", "l M 380 160 L 380 550", "l M 268 460 C 268 442 282 428 300 428 C 318 428 332 442 332 460 C 332 478 318 492 300 492 C 282 492 268 478 268 460 Z", "l M 428 460 C 428 442 442 428 460 428 C 478 428 492 442 492 460 C 492 478 478 492 460 492 C 442 492 428 478 428 460 Z", "l M 296 230 C 296 217 307 206 320 206 C 333 206 344 217 344 230 C 344 243 333 254 320 254 C 307 254 296 243 296 230 Z", "l M 416 230 C 416 217 427 206 440 206 C 453 206 464 217 464 230 C 464 243 453 254 440 254 C 427 254 416 243 416 230 Z", "l M 326 130 C 326 122 332 116 340 116 C 348 116 354 122 354 130 C 354 138 348 144 340 144 C 332 144 326 138 326 130 Z", "l M 406 130 C 406 122 412 116 420 116 C 428 116 434 122 434 130 C 434 138 428 144 420 144 C 412 144 406 138 406 130 Z", "l M 340 86 Q 320 40 286 28", "l M 420 86 Q 440 40 474 28", "l M 168 300 L 100 270", "l M 166 380 L 96 400", "l M 190 460 L 130 510", "l M 592 300 L 660 270", "l M 594 380 L 664 400", "l M 570 460 L 630 510"}},
    {"wortel", {"d M 372 166 C 330 124 300 64 310 22 C 352 42 382 102 382 162 Z", "d M 388 166 C 400 104 440 44 482 32 C 482 84 440 134 392 168 Z", "d M 296 176 C 296 138 464 138 464 176 C 452 306 402 484 380 592 C 358 484 308 306 296 176 Z", "l M 318 244 Q 338 252 354 244", "l M 440 300 Q 420 308 406 300", "l M 338 370 Q 356 376 368 368", "l M 412 446 Q 400 452 390 446", "l M 380 150 L 380 110"}},
    {"layang-layang", {"p 380 20 580 250 380 480 180 250", "d M 380 492 L 318 456 L 318 528 Z M 380 492 L 442 456 L 442 528 Z", "l M 380 24 L 380 476", "l M 184 250 L 576 250", "l M 380 528 C 340 556 420 576 384 598"}},
    {"pelangi", {"a 380 520 330 270", "a 380 520 270 210", "a 380 520 210 150", "d M 40 566 C 14 566 14 512 56 512 C 56 470 120 458 142 490 C 164 448 236 458 236 512 C 276 512 278 566 244 566 Z", "d M 720 566 C 746 566 746 512 704 512 C 704 470 640 458 618 490 C 596 448 524 458 524 512 C 484 512 482 566 516 566 Z"}},
    {"babi", {"d M 272 142 C 220 100 150 104 108 150 C 112 214 160 262 206 262 C 216 220 240 176 272 142 Z", "d M 488 142 C 540 100 610 104 652 150 C 648 214 600 262 554 262 C 544 220 520 176 488 142 Z", "c 380 330 215", "e 380 380 96 66", "d M 322 462 Q 380 540 438 462 Q 380 486 322 462 Z", "l M 332 380 C 332 372 338 366 346 366 C 354 366 360 372 360 380 C 360 388 354 394 346 394 C 338 394 332 388 332 380 Z", "l M 400 380 C 400 372 406 366 414 366 C 422 366 428 372 428 380 C 428 388 422 394 414 394 C 406 394 400 388 400 380 Z", "l M 282 270 C 282 260 290 252 300 252 C 310 252 318 260 318 270 C 318 280 310 288 300 288 C 290 288 282 280 282 270 Z", "l M 442 270 C 442 260 450 252 460 252 C 470 252 478 260 478 270 C 478 280 470 288 460 288 C 450 288 442 280 442 270 Z", "l M 130 168 Q 170 190 196 236", "l M 630 168 Q 590 190 564 236"}},
    {"gurita", {"e 380 210 200 170", "o 160 300 60 240 30", "o 250 320 60 260 30", "o 340 330 60 260 30", "o 430 330 60 260 30",
                "o 520 320 60 260 30", "o 610 300 60 240 30", "c 320 200 30", "c 440 200 30", "e 380 280 40 18"}},
    {"balon udara", {"c 380 220 200", "e 380 220 60 195", "e 250 220 45 170", "e 510 220 45 170", "o 310 470 140 110 20",
                     "r 296 400 26 75", "r 438 400 26 75"}},
    {"kura-kura", {"p 150 370 76 404 166 404", "e 240 400 54 44", "e 520 400 54 44", "c 650 352 58", "d M 150 384 C 150 230 262 176 380 176 C 498 176 610 230 610 384 Z", "l M 300 384 L 330 300 L 430 300 L 460 384", "l M 330 300 L 300 220", "l M 430 300 L 460 220", "l M 200 300 L 300 300", "l M 460 300 L 560 300", "l M 659 338 C 659 333 663 329 668 329 C 673 329 677 333 677 338 C 677 343 673 347 668 347 C 663 347 659 343 659 338 Z", "l M 660 378 Q 680 384 700 370"}},
    {"burung", {"d M 100 300 L 36 246 L 58 330 L 36 404 L 120 370 C 150 440 240 480 330 478 C 440 476 530 430 540 360 C 550 290 480 240 400 236 C 300 230 170 250 100 300 Z", "d M 250 320 C 290 262 400 262 446 316 C 424 402 320 420 244 380 Z", "c 560 250 88", "p 636 226 724 260 636 292", "c 584 226 18", "l M 280 340 Q 340 330 400 340", "l M 290 366 Q 340 360 380 370", "l M 330 476 L 322 540 L 298 558", "l M 322 540 L 346 556", "l M 404 472 L 414 540 L 438 556", "l M 414 540 L 394 558", "l M 581 226 C 581 222 584 219 588 219 C 592 219 595 222 595 226 C 595 230 592 233 588 233 C 584 233 581 230 581 226 Z"}},
    {"stroberi", {"d M 380 580 C 280 560 176 440 176 304 C 176 212 270 192 380 212 C 490 192 584 212 584 304 C 584 440 480 560 380 580 Z", "d M 380 236 L 300 256 L 326 212 L 244 194 L 336 180 L 316 128 L 380 168 L 444 128 L 424 180 L 516 194 L 434 212 L 460 256 Z", "e 300 320 10 16", "e 460 320 10 16", "e 380 440 10 16", "l M 380 168 Q 384 118 404 86", "l M 240 292 L 240 308", "l M 520 292 L 520 308", "l M 380 292 L 380 308", "l M 260 392 L 260 408", "l M 500 392 L 500 408", "l M 320 372 L 320 388", "l M 440 372 L 440 388", "l M 300 472 L 300 488", "l M 460 472 L 460 488", "l M 380 512 L 380 528", "l M 380 352 L 380 368", "l M 340 432 L 340 448", "l M 420 432 L 420 448", "l M 230 342 L 230 358", "l M 530 342 L 530 358"}},
    {"istana", {"r 200 260 360 320", "r 100 180 130 400", "r 530 180 130 400", "p 90 190 165 50 240 190", "p 520 190 595 50 670 190",
                "o 330 400 100 180 50", "r 130 260 70 70", "r 560 260 70 70"}},
    {"pensil", {"r 160 240 420 120", "p 580 240 700 300 580 360", "p 655 278 700 300 655 322", "o 60 240 70 120 20", "r 125 240 35 120",
                "r 160 285 420 30"}},
    {"kepiting", {"e 380 360 220 130", "d M 60 190 C 40 110 110 66 182 94 L 130 160 L 202 150 C 212 232 100 262 60 190 Z", "d M 700 190 C 720 110 650 66 578 94 L 630 160 L 558 150 C 548 232 660 262 700 190 Z", "c 320 180 30", "c 440 180 30", "o 100 420 150 40 20", "o 510 420 150 40 20", "e 380 390 50 20", "l M 320 210 L 330 250", "l M 440 210 L 430 250", "l M 309 180 C 309 174 314 169 320 169 C 326 169 331 174 331 180 C 331 186 326 191 320 191 C 314 191 309 186 309 180 Z", "l M 429 180 C 429 174 434 169 440 169 C 446 169 451 174 451 180 C 451 186 446 191 440 191 C 434 191 429 186 429 180 Z", "l M 190 300 L 120 260", "l M 186 340 L 100 330", "l M 570 300 L 640 260", "l M 574 340 L 660 330", "l M 200 220 L 250 270", "l M 560 220 L 510 270", "l M 300 320 Q 380 300 460 320"}},
    {"katak", {"e 380 330 260 180", "c 260 160 80", "c 500 160 80", "c 260 160 35", "c 500 160 35", "e 380 380 150 30",
               "c 220 320 30", "c 540 320 30", "e 380 560 220 40"}},
};
// clang-format on

using Step = std::function<void(cairo_t*)>;

// Whatever counts or numbers regions asks this one test, so region(), region_count() and
// outlines() agree on what a region is. Only the first letter matters: a detail that ends with Z,
// such as the robin-round eyes and dots, is closed but still no region.
bool is_line(const char* shape) { return shape[0] == 'l'; }

// Path steps after the shape's letter: M, L, Q, C with absolute points, Z to close.
Step path_steps(const std::string& text) {
    // A step's letter with the numbers that follow it. The text is read in full first and the
    // counts are checked afterwards, since a step is known to be complete only when the next
    // letter or the end of the text comes.
    struct Op {
        char verb;
        std::vector<double> v;
    };
    std::vector<Op> ops;
    // Drops the shape's own d or l. Words are split at white space, so each letter and each number
    // has to stand apart from its neighbours.
    std::istringstream in(text.substr(1));
    for (std::string word; in >> word;) {
        // Only a lone letter is a step. Something like M372 goes to the number branch and fails
        // there, as it does not start with a number. The cast is needed because isalpha is
        // undefined for negative values, which a plain char can hold.
        if (std::isalpha(static_cast<unsigned char>(word[0])) && word.size() == 1) {
            const char verb = word[0];
            // Only the five capitals are known. The small letters that SVG uses for relative steps
            // are refused, as the numbers would otherwise be taken for absolute points.
            if (std::string("MLQCZ").find(verb) == std::string::npos)
                throw Error("colouring path \"" + text + "\" has the step " + word);
            // A curve needs a point to start from. Without an M before it, a Q would read cairo's
            // current point as (0, 0) and bend in from the corner of the picture.
            if (verb != 'Z' && ops.empty() && verb != 'M')
                throw Error("colouring path \"" + text + "\" does not start with M");
            ops.push_back({verb, {}});
        } else {
            // A number belongs to the last step read, and with no step yet there is no last
            // element to add it to.
            if (ops.empty()) throw Error("colouring path \"" + text + "\" starts with a number");
            ops.back().v.push_back(std::stod(word));
        }
    }
    for (const Op& op : ops) {
        // The count each step needs: none for Z, 4 for Q, 6 for C and 2 for M and L.
        const size_t n = op.verb == 'Z' ? 0 : op.verb == 'Q' ? 4 : op.verb == 'C' ? 6 : 2;
        // M and L may also carry several pairs, so L 10 10 20 20 passes as two lines. Q and C take
        // exactly one curve: eight numbers after a Q are refused, and the second curve needs its
        // own letter. The drawing code below indexes the numbers without looking again and relies
        // on this check.
        if (op.v.size() != n && !(n == 2 && op.v.size() > 0 && op.v.size() % 2 == 0))
            throw Error("colouring path \"" + text + "\" has a step " + op.verb +
                        " with the wrong count of numbers");
    }
    // The steps are copied into the function because it is called after this one has returned. It
    // only adds to cairo's path and neither fills nor strokes, so the same step serves a region's
    // fill and an edge's stroke. It does not clear the path first either: it relies on the fill or
    // stroke before it, which empties the path in cairo.
    return [ops](cairo_t* cr) {
        double x = 0, y = 0;
        for (const Op& op : ops) {
            const auto& v = op.v;
            switch (op.verb) {
                case 'M':
                    cairo_move_to(cr, v[0], v[1]);
                    // Pairs after the first go on as lines from the point just set, as in SVG.
                    for (size_t i = 2; i < v.size(); i += 2) cairo_line_to(cr, v[i], v[i + 1]);
                    break;
                case 'L':
                    for (size_t i = 0; i < v.size(); i += 2) cairo_line_to(cr, v[i], v[i + 1]);
                    break;
                case 'Q':
                    // A quadratic curve is a cubic one with its handles two thirds of the way
                    // from each end to the control point.
                    cairo_get_current_point(cr, &x, &y);
                    // In the apple's leaf the vein runs from (398, 120) by the control point (470,
                    // 98) to (532, 82). The first handle is 398 + 2/3 * 72 = 446 across and 120 -
                    // 2/3 * 22 = 105.3 down; the second, measured from the far end, is about
                    // (490.7, 92.7).
                    cairo_curve_to(cr, x + 2.0 / 3 * (v[0] - x), y + 2.0 / 3 * (v[1] - y),
                                   v[2] + 2.0 / 3 * (v[0] - v[2]), v[3] + 2.0 / 3 * (v[1] - v[3]),
                                   v[2], v[3]);
                    break;
                case 'C':
                    cairo_curve_to(cr, v[0], v[1], v[2], v[3], v[4], v[5]);
                    break;
                // Only Z is left, as the reader let no other letter through. A further M may
                // follow it and open another part of the same shape: the kite's bow is two
                // triangles in one string, and so one region that takes one colour.
                default:
                    cairo_close_path(cr);
            }
        }
    };
}

// The shape's outline as a cairo path.
Step shape_path(const std::string& text) {
    // Both letters are drawn by the same steps. That an l is no region is decided by is_line()
    // alone, not by the path made here.
    if (text[0] == 'd' || text[0] == 'l') return path_steps(text);
    std::istringstream in(text);
    char kind;
    in >> kind;
    std::vector<double> v;
    // Reads up to the end or to the first word that is no number, so a stray letter among the
    // numbers ends the list early, and the checks below then see fewer of them.
    for (double n; in >> n;) v.push_back(n);
    // A lower limit only: numbers beyond those a shape uses are ignored. It runs while the shape
    // is being read, so a short shape stops the recipe with its own text in the message, before
    // any step indexes the list.
    auto need = [&](size_t n) {
        if (v.size() < n) throw Error("colouring shape \"" + text + "\" lacks numbers");
    };
    switch (kind) {
        case 'c':
            need(3);
            // cairo_arc joins a current point to the arc's start with a line, so the path must be
            // empty here, as it is after a fill or a stroke.
            return [v](cairo_t* cr) { cairo_arc(cr, v[0], v[1], v[2], 0, 2 * M_PI); };
        case 'e':
            need(4);
            return [v](cairo_t* cr) { ellipse(cr, v[0], v[1], v[2], v[3]); };
        case 'r':
            need(4);
            return [v](cairo_t* cr) { cairo_rectangle(cr, v[0], v[1], v[2], v[3]); };
        case 'o':
            need(5);
            return [v](cairo_t* cr) { rounded_rect(cr, {v[0], v[1], v[2], v[3]}, v[4]); };
        case 'h':
            need(3);
            return [v](cairo_t* cr) {
                // Two mirrored curves, from the bottom tip up to the dip and back down. For the
                // big heart at (380, 320) with size 260 the tip lies at y 320 + 247 = 567 and the
                // dip at 320 - 117 = 203. The size is thus a scale and not a width, and the given
                // centre is neither the tip nor the dip.
                double x = v[0], y = v[1], s = v[2];
                cairo_move_to(cr, x, y + s * 0.95);
                cairo_curve_to(cr, x - s * 1.25, y + s * 0.1, x - s * 0.85, y - s * 1.0, x,
                               y - s * 0.45);
                cairo_curve_to(cr, x + s * 0.85, y - s * 1.0, x + s * 1.25, y + s * 0.1, x,
                               y + s * 0.95);
                cairo_close_path(cr);
            };
        case 'a':
            need(4);
            return [v](cairo_t* cr) {
                // Starts afresh, so that no line is drawn from an earlier point to the ring's left
                // foot.
                cairo_new_sub_path(cr);
                // With y down, the angles from pi to two pi pass over the top. The rainbow's outer
                // band, 380 520 330 270, runs from x 50 over y 190 to x 710.
                cairo_arc(cr, v[0], v[1], v[2], M_PI, 2 * M_PI);
                // Back along the inner edge in the other direction. Cairo draws the right foot
                // itself, as the line from the end of the outer arc to the start of this one, and
                // closing the path draws the left. The next band's outer radius is this one's
                // inner radius, so the bands touch without covering each other.
                cairo_arc_negative(cr, v[0], v[1], v[3], 2 * M_PI, M_PI);
                cairo_close_path(cr);
            };
        case 'p':
            // Three corners at least, and each with both its numbers. Unlike the other shapes a
            // polygon uses its whole list, so an odd number cannot be ignored.
            if (v.size() < 6 || v.size() % 2) throw Error("colouring polygon \"" + text + "\"");
            return [v](cairo_t* cr) {
                cairo_move_to(cr, v[0], v[1]);
                for (size_t i = 2; i < v.size(); i += 2) cairo_line_to(cr, v[i], v[i + 1]);
                cairo_close_path(cr);
            };
    }
    // Each case above returns or throws, so only an unknown letter comes here.
    throw Error("unknown colouring shape \"" + text + "\"");
}

// The name and all shape strings joined by bars, a text that changes whenever a shape is added,
// moved or redrawn. The regions and the line art put it into the description they give to
// picture(), and the recipe adds it to the thumbnail's parameters. The details are included too,
// so editing only an eye changes the text for the regions as well.
std::string describe_art(const Art& art) {
    std::string out = art.name;
    for (const char* s : art.shapes) out += "|" + std::string(s);
    return out;
}

// Region r (the r-th shape that is not a line): white where its shape shows, clear where a
// later region covers it.
Make region(const Art& art, size_t r) {
    // The lines are left out, so the index r counts regions only and a detail drawn over a region
    // leaves no gap in its white. r must be below region_count(), as the loop in the recipe keeps
    // it; it is not checked here.
    std::vector<Step> paths;
    for (const char* s : art.shapes)
        if (!is_line(s)) paths.push_back(shape_path(s));
    return picture(
        kW, kH, {},
        [paths, r](cairo_t* cr) {
            // The region's whole shape is filled first, as if nothing lay over it. The erasing has
            // to follow, since clearing an area before it is painted would have no effect.
            paths[r](cr);
            set_colour(cr, palette::white);
            cairo_fill(cr);
            // The clear operator ignores the colour and empties what the path encloses. It stays
            // set for all the fills that follow.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            // Only shapes later in the list cover this one. The ice cream's cone, region 0, loses
            // what the scoop overlaps at its top, while the cherry, the last region, is left whole
            // because the loop does not run for it.
            for (size_t j = r + 1; j < paths.size(); ++j) {
                paths[j](cr);
                cairo_fill(cr);
            }
        },
        "colouring region " + std::to_string(r) + " of " + describe_art(art));
}

// A shape made ready for drawing. The flag is kept beside the path because the letter that told a
// line from a region is gone once the text has become a step.
struct Outline {
    Step path;
    bool line;
};

// Keeps every shape, lines included, in the order of the list. draw_lines() depends on that order
// to know which shapes lie above which.
std::vector<Outline> outlines(const Art& art) {
    std::vector<Outline> out;
    for (const char* s : art.shapes) out.push_back({shape_path(s), is_line(s)});
    return out;
}

// The regions are numbered from 0 to one less than this. The apple has five shapes, two of them
// lines, which gives 3 and the files 0 to 2.
int region_count(const Art& art) {
    return static_cast<int>(std::count_if(art.shapes.begin(), art.shapes.end(),
                                          [](const char* s) { return !is_line(s); }));
}

// The line art: every shape's edge and every detail line, in the order drawn, each cut by the
// regions above it. Details are drawn a little thinner than edges.
void draw_lines(cairo_t* cr, const std::vector<Outline>& shapes, double width) {
    for (size_t i = 0; i < shapes.size(); ++i) {
        // Each shape is drawn in a layer of its own, because the erasing further down empties all
        // that lies under a later region. Done straight on the picture, it would also remove the
        // edges of earlier shapes and, on the thumbnail, the soft colours painted before.
        cairo_push_group(cr);
        shapes[i].path(cr);
        set_colour(cr, palette::ink);
        // An edge of 8 has details of 6, and the thumbnail's 12 has details of 9.
        cairo_set_line_width(cr, shapes[i].line ? width * 0.75 : width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Round joins also keep the sharp points of the star and the sun from growing spikes
        // beyond their corners.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // A stroke lies half inside and half outside its path, so 4 of an edge's 8 units fall on
        // the region itself and 4 on whatever is beside it.
        cairo_stroke(cr);
        // What a later region covers is no edge of this one, but the later shape's own stroke.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        for (size_t j = i + 1; j < shapes.size(); ++j) {
            // A detail covers nothing. Filling an open line would make cairo close it with a
            // straight line and erase the sliver between, taking a piece out of the edges under
            // it.
            if (shapes[j].line) continue;
            shapes[j].path(cr);
            cairo_fill(cr);
        }
        // Ends the layer and makes it the source. It also brings back the state from before the
        // push, so the clear operator is gone and the paint below lays the strokes over the
        // picture in the normal way. Without that return the paint would erase the picture.
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
}

Make line_art(const Art& art) {
    // The shapes are read here and not in the drawing function, so a mistake in one is thrown as
    // the recipe runs and the function only holds a copy of the finished steps.
    auto shapes = outlines(art);
    return picture(
        kW, kH, {}, [shapes](cairo_t* cr) { draw_lines(cr, shapes, 8); },
        "colouring lines,rounded " + describe_art(art));
}

// On the picker: the drawing small, on white, with its regions in soft colours.
Make thumbnail(const Art& art) {
    auto shapes = outlines(art);
    return picture(
        230, 150, {},
        [shapes](cairo_t* cr) {
            // The tighter side decides: 230 / 760 is 0.303 and 150 / 600 is 0.25, so the scale is
            // 0.25 * 0.95 = 0.2375 and the drawing becomes 180.5 x 142.5.
            double k = std::min(230.0 / kW, 150.0 / kH) * 0.95;
            // Centres the drawing, with 24.75 left at each side and 3.75 above and below. The
            // shift comes before the scale, as these margins are in the thumbnail's own pixels and
            // would otherwise shrink with the drawing.
            cairo_translate(cr, (230 - kW * k) / 2, (150 - kH * k) / 2);
            cairo_scale(cr, k, k);
            int r = 0;
            for (const Outline& shape : shapes) {
                // Skipped before the counter moves, so a detail uses up no colour and is not
                // filled as an area.
                if (shape.line) continue;
                static const Rgb soft[] = {{255, 205, 210}, {200, 230, 201}, {187, 222, 251},
                                           {255, 249, 196}, {225, 190, 231}, {255, 224, 178}};
                // Later regions simply paint over earlier ones. The colours are opaque, so the
                // cutting that region() does is not needed here.
                shape.path(cr);
                // The six colours repeat, so region 6 has the colour of region 0.
                set_colour(cr, soft[r++ % 6]);
                cairo_fill(cr);
            }
            // Lines last, or the fills would hide them. The width is in the drawing's units: 12 *
            // 0.2375 is 2.85 pixels, where the 8 of the full line art would come to 1.9 and look
            // thin.
            draw_lines(cr, shapes, 12);
        },
        "colouring thumb,rounded");
}

}  // namespace

PACK_RECIPE(music_colouring) {
    // The loop below uses one index for both lists, so they must be equally long. The check comes
    // before anything is added to the pack.
    if (kArt.size() != catalog::colouring_regions.size())
        throw Error("there are " + std::to_string(kArt.size()) + " colouring pictures");
    // Within this recipe the name hides the function outlines(), which is reached here only
    // through line_art() and thumbnail().
    Table outlines{"mewarnai", TableKind::line, {}};
    for (size_t p = 0; p < kArt.size(); ++p) {
        const Art& art = kArt[p];
        // The path must be the one under which the line art is added below, as it ties the name to
        // the picture.
        outlines.entries.push_back({"mewarnai/kerangka/" + std::to_string(p) + ".png", art.name});
        // Adding or removing a region in a drawing therefore means changing its count in the
        // catalogue as well, while details can be added freely. The check sees only the number:
        // two regions that change places pass it, though their files are exchanged.
        if (region_count(art) != catalog::colouring_regions[p])
            throw Error(std::string("the colouring picture ") + art.name + " has " +
                        std::to_string(region_count(art)) + " regions, not " +
                        std::to_string(catalog::colouring_regions[p]));
        // For the apple, picture 0, this gives 0.png for the lines, in_menu/0.png for the
        // thumbnail and 0/0.png to 0/2.png for the regions. The picture's number is its place in
        // kArt, so new drawings put at the end leave the numbers of the others alone.
        std::string dir = "mewarnai/kerangka/";
        pack.add(dir + std::to_string(p) + ".png", line_art(art));
        Make thumb = thumbnail(art);
        // thumbnail() describes every picture with the same words, so the shapes are added here to
        // tell one thumbnail's parameters from another's. It has to happen before the move on the
        // next line.
        thumb.params += "|" + describe_art(art);
        pack.add(dir + "in_menu/" + std::to_string(p) + ".png", std::move(thumb));
        for (size_t r = 0; r < static_cast<size_t>(region_count(art)); ++r)
            pack.add(dir + std::to_string(p) + "/" + std::to_string(r) + ".png", region(art, r));
    }
    // Handed over after the loop, when it has an entry for each picture; it is not to be used
    // after the move.
    pack.table(std::move(outlines));

    // The picker.
    // The crayon and the palette stand beside the list's panel, whole from 4:3 (where the
    // scene shows this picture raised and a tenth larger) to 20:9.
    pack.add("mewarnai/bg.png", picture(2300, 1023,
                                        {svg_layer("look/bg_bermain.svg", {0, 0, 2300, 1023}),
                                         icon_layer("noto:crayon", {1630, 690, 140, 140}),
                                         icon_layer("noto:artist-palette", {530, 690, 140, 140})}));
    pack.add("mewarnai/lain_lain/b_back.png",
             round_button(own_symbol("look/symbol_back.svg"), palette::bermain, 110));
    pack.add("mewarnai/b_galery.png",
             round_button(icon_symbol("noto:framed-picture"), palette::lagu, 110));
    pack.add("mewarnai/stage/bar.png", panel(906, 650, palette::cream));
    // Against a 230 x 150 thumbnail set in its middle, this panel shows 17.5 at each side and 5
    // above and below.
    pack.add("mewarnai/stage/bar_mini.png", panel(265, 160, palette::white, 24));

    // The colouring scene.
    pack.add("mewarnai/btn/bar.png", panel(170, 500, palette::cream));
    // The rim, the fill and the ring of a paint pot share one 120 x 91 canvas, so they fit
    // together when laid on each other at the same place. A change to the size of one has to be
    // made in all three.
    pack.add("mewarnai/btn/cat.png", picture(
                                         120, 91, {},
                                         [](cairo_t* cr) {
                                             set_colour(cr, palette::ink, 0.18);
                                             // The stroke of 4 is centred on this edge and so
                                             // covers x 12 to 16 at the left and y 10 to 14 at the
                                             // top.
                                             rounded_rect(cr, {14, 12, 92, 70}, 30);
                                             cairo_set_line_width(cr, 4);
                                             cairo_stroke(cr);
                                         },
                                         "paint pot rim"));
    pack.add("mewarnai/btn/isi_cat.png", picture(
                                             120, 91, {},
                                             [](cairo_t* cr) {
                                                 set_colour(cr, palette::white);
                                                 // Starts at (16, 14), just where the rim's stroke
                                                 // ends, and its corner radius of 28 is the rim's 30
                                                 // less half the stroke. The two therefore meet
                                                 // without a gap, and the paint does not show under
                                                 // the half clear rim.
                                                 rounded_rect(cr, {16, 14, 88, 66}, 28);
                                                 cairo_fill(cr);
                                             },
                                             "paint pot fill"));
    pack.add("mewarnai/btn/select_cat.png", picture(
                                                120, 91, {},
                                                [](cairo_t* cr) {
                                                    set_colour(cr, palette::sunny);
                                                    rounded_rect(cr, {4, 3, 112, 85}, 36);
                                                    // At the left the ring covers x 0 to 8, which leaves
                                                    // 4 free before the rim begins at 12.
                                                    cairo_set_line_width(cr, 8);
                                                    cairo_stroke(cr);
                                                },
                                                "paint pot ring"));
    pack.add("mewarnai/lain_lain/b_del.png",
             round_button(icon_symbol("noto:sponge"), palette::belajar, 110));
    pack.add("mewarnai/lain_lain/b_camera.png",
             round_button(icon_symbol("noto:camera"), palette::mengaji, 110));
    {
        Drawing d(720, 260);
        d.tile({0, 0, 720, 243}, 50, palette::cream);
        // The icon spans y 45 to 205 and the text's box 30 to 220, so both are centred on y 125.
        // Across, the icon ends at 200 and the text may run from 210 to 690, which keeps 30 free
        // at the right. A longer word has to fit into those 480.
        d.icon("noto:check-mark-button", {40, 45, 160, 160});
        d.text("Tersimpan!",
               {.font = "font/fredoka.ttf",
                .size = 80,
                .fill = palette::mengaji,
                .outline = palette::white,
                .outline_width = 4},
               {210, 30, 480, 190});
        pack.add("mewarnai/lain_lain/notif_save.png", d.make());
    }
}
