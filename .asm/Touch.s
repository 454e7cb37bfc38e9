	.file	"Touch.cpp"
	.text
	.p2align 4
	.type	_ZN12_GLOBAL__N_115applySliderRuleER8halvoriaRKNS_10SliderRuleEff, @function
_ZN12_GLOBAL__N_115applySliderRuleER8halvoriaRKNS_10SliderRuleEff:
.LFB4388:
	.cfi_startproc
	movss	16(%rsi), %xmm4
	pxor	%xmm3, %xmm3
	movsd	(%rsi), %xmm5
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	cvtss2sd	%xmm0, %xmm3
	movq	%rdi, %rbx
	comiss	%xmm1, %xmm4
	ja	.L2
	cmpb	$0, 32(%rsi)
	jne	.L3
.L2:
	comisd	%xmm5, %xmm3
	jb	.L22
	movsd	8(%rsi), %xmm2
	comisd	%xmm3, %xmm2
	jb	.L19
	comiss	%xmm1, %xmm4
	jbe	.L19
.L12:
	pxor	%xmm4, %xmm4
	pxor	%xmm3, %xmm3
	pxor	%xmm1, %xmm1
	cvtsd2ss	%xmm2, %xmm2
	cvtsi2ssl	124(%rbx), %xmm4
	movq	248(%rbx), %rax
	movl	$1, %edi
	cvtsd2ss	%xmm5, %xmm1
	movss	%xmm0, 4(%rax)
	movss	%xmm0, 16(%rax)
	call	_ZN2tk8mapRangeEfffffb@PLT
	cvttss2sil	%xmm0, %eax
	movl	%eax, 188(%rbx)
.L1:
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L22:
	.cfi_restore_state
	movsd	24(%rsi), %xmm0
	comisd	%xmm3, %xmm0
	jbe	.L23
.L5:
	movq	248(%rbx), %rax
	cvtsd2ss	%xmm5, %xmm5
	movss	%xmm5, 4(%rax)
	movss	%xmm5, 16(%rax)
	movl	$0, 188(%rbx)
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L3:
	.cfi_restore_state
	comisd	%xmm5, %xmm3
	jb	.L1
	movsd	8(%rsi), %xmm2
	comisd	%xmm3, %xmm2
	jb	.L1
	comiss	%xmm1, %xmm4
	ja	.L12
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L19:
	.cfi_restore_state
	movsd	24(%rsi), %xmm0
	comisd	%xmm3, %xmm0
	ja	.L5
.L11:
	comisd	%xmm2, %xmm3
	jbe	.L1
	movq	248(%rbx), %rax
	cvtsd2ss	%xmm2, %xmm2
	movss	%xmm2, 4(%rax)
	movss	%xmm2, 16(%rax)
	movl	124(%rbx), %eax
	movl	%eax, 188(%rbx)
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L23:
	.cfi_restore_state
	movsd	8(%rsi), %xmm2
	jmp	.L11
	.cfi_endproc
.LFE4388:
	.size	_ZN12_GLOBAL__N_115applySliderRuleER8halvoriaRKNS_10SliderRuleEff, .-_ZN12_GLOBAL__N_115applySliderRuleER8halvoriaRKNS_10SliderRuleEff
	.p2align 4
	.type	_ZN12_GLOBAL__N_110moveSliderER8halvoriaffb, @function
_ZN12_GLOBAL__N_110moveSliderER8halvoriaffb:
.LFB4392:
	.cfi_startproc
	movq	200(%rdi), %rax
	cmpq	208(%rdi), %rax
	je	.L32
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	movq	%rdi, %rbx
	subq	$72, %rsp
	.cfi_def_cfa_offset 96
	movq	248(%rdi), %rcx
	cmpq	%rcx, 256(%rdi)
	je	.L24
	movss	20(%rax), %xmm2
	pxor	%xmm4, %xmm4
	movl	48(%rdi), %eax
	movl	%esi, %edx
	cvtsi2ssl	520(%rdi), %xmm4
	movaps	%xmm0, %xmm3
	pxor	%xmm0, %xmm0
	movl	108(%rdi), %ecx
	addl	$1, %eax
	leal	(%rax,%rax,4), %esi
	addl	%esi, %esi
	cvtsi2ssl	%esi, %xmm0
	subss	%xmm4, %xmm2
	movl	%edx, %esi
	xorl	$1, %esi
	cmpb	$0, 52(%rdi)
	movaps	%xmm2, %xmm5
	subss	%xmm0, %xmm5
	jne	.L35
	subl	$50, %ecx
	imull	$50, %eax, %edx
	leaq	16(%rsp), %rbp
	movb	%sil, 48(%rsp)
	imull	%eax, %ecx
	movq	%rbp, %rsi
	movss	%xmm2, 12(%rsp)
	movss	%xmm1, 8(%rsp)
	movd	%edx, %xmm0
	movss	%xmm3, 4(%rsp)
	movd	%ecx, %xmm7
	movss	%xmm5, 32(%rsp)
	punpckldq	%xmm7, %xmm0
	cvtdq2pd	%xmm0, %xmm0
	movaps	%xmm0, 16(%rsp)
	movlpd	%xmm0, 40(%rsp)
	movaps	%xmm3, %xmm0
	call	_ZN12_GLOBAL__N_115applySliderRuleER8halvoriaRKNS_10SliderRuleEff
	movss	12(%rsp), %xmm2
	movss	8(%rsp), %xmm1
	movss	4(%rsp), %xmm3
.L30:
	cmpb	$0, 53(%rbx)
	je	.L24
	movl	48(%rbx), %eax
	pxor	%xmm0, %xmm0
	pxor	%xmm5, %xmm5
	movq	%rbp, %rsi
	cvtsi2sdl	108(%rbx), %xmm0
	mulsd	.LC4(%rip), %xmm0
	movq	%rbx, %rdi
	movsd	.LC3(%rip), %xmm4
	cvtsi2sdl	%eax, %xmm5
	leal	(%rax,%rax,4), %eax
	movb	$1, 48(%rsp)
	addl	%eax, %eax
	mulsd	%xmm5, %xmm4
	mulsd	%xmm5, %xmm0
	movapd	%xmm4, %xmm5
	movsd	%xmm4, 40(%rsp)
	subsd	%xmm4, %xmm0
	unpcklpd	%xmm0, %xmm5
	movaps	%xmm3, %xmm0
	movaps	%xmm5, 16(%rsp)
	pxor	%xmm5, %xmm5
	cvtsi2ssl	%eax, %xmm5
	subss	%xmm5, %xmm2
	movss	%xmm2, 32(%rsp)
	call	_ZN12_GLOBAL__N_115applySliderRuleER8halvoriaRKNS_10SliderRuleEff
.L24:
	addq	$72, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 24
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L35:
	.cfi_restore_state
	pxor	%xmm0, %xmm0
	pxor	%xmm6, %xmm6
	movsd	.LC1(%rip), %xmm4
	cvtsi2sdl	%ecx, %xmm0
	mulsd	.LC2(%rip), %xmm0
	cvtsi2sdl	%eax, %xmm6
	mulsd	%xmm6, %xmm4
	mulsd	%xmm6, %xmm0
	movapd	%xmm4, %xmm6
	subsd	%xmm4, %xmm0
	unpcklpd	%xmm0, %xmm6
	testb	%dl, %dl
	je	.L29
	imull	$50, %eax, %eax
	pxor	%xmm4, %xmm4
	cvtsi2sdl	%eax, %xmm4
.L29:
	leaq	16(%rsp), %rbp
	movb	%sil, 48(%rsp)
	movaps	%xmm3, %xmm0
	movq	%rbx, %rdi
	movq	%rbp, %rsi
	movss	%xmm2, 12(%rsp)
	movss	%xmm1, 8(%rsp)
	movss	%xmm3, 4(%rsp)
	movaps	%xmm6, 16(%rsp)
	movss	%xmm5, 32(%rsp)
	movsd	%xmm4, 40(%rsp)
	call	_ZN12_GLOBAL__N_115applySliderRuleER8halvoriaRKNS_10SliderRuleEff
	movss	4(%rsp), %xmm3
	movss	8(%rsp), %xmm1
	movss	12(%rsp), %xmm2
	jmp	.L30
	.p2align 4,,10
	.p2align 3
.L32:
	.cfi_def_cfa_offset 8
	.cfi_restore 3
	.cfi_restore 6
	ret
	.cfi_endproc
.LFE4392:
	.size	_ZN12_GLOBAL__N_110moveSliderER8halvoriaffb, .-_ZN12_GLOBAL__N_110moveSliderER8halvoriaffb
	.align 2
	.p2align 4
	.globl	_ZN8halvoria9touchDownERN2tk14TouchEventArgsE
	.type	_ZN8halvoria9touchDownERN2tk14TouchEventArgsE, @function
_ZN8halvoria9touchDownERN2tk14TouchEventArgsE:
.LFB4397:
	.cfi_startproc
	cmpl	$2, 192(%rdi)
	je	.L66
	ret
	.p2align 4,,10
	.p2align 3
.L66:
	pushq	%r13
	.cfi_def_cfa_offset 16
	.cfi_offset 13, -16
	pxor	%xmm1, %xmm1
	pushq	%r12
	.cfi_def_cfa_offset 24
	.cfi_offset 12, -24
	movq	%rsi, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 32
	.cfi_offset 6, -32
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 40
	.cfi_offset 3, -40
	subq	$24, %rsp
	.cfi_def_cfa_offset 64
	movl	48(%rdi), %eax
	movq	208(%rdi), %r13
	movq	200(%rdi), %rbx
	movss	12(%rsi), %xmm4
	addl	$1, %eax
	movss	8(%rsi), %xmm3
	imull	$50, %eax, %eax
	cvtsi2ssl	%eax, %xmm1
	cmpq	%r13, %rbx
	je	.L48
	.p2align 4,,10
	.p2align 3
.L47:
	movss	16(%rbx), %xmm0
	movaps	%xmm0, %xmm2
	subss	%xmm1, %xmm2
	comiss	%xmm2, %xmm3
	jb	.L42
	addss	%xmm1, %xmm0
	comiss	%xmm3, %xmm0
	jb	.L42
	movss	20(%rbx), %xmm0
	movaps	%xmm0, %xmm2
	subss	%xmm1, %xmm2
	comiss	%xmm2, %xmm4
	jb	.L42
	addss	%xmm1, %xmm0
	comiss	%xmm4, %xmm0
	jb	.L42
	cmpl	$2, 120(%rbx)
	jne	.L42
	addl	$1, 128(%rbx)
	movl	(%rbx), %esi
	movq	%rbp, %rdi
	movl	$3, 120(%rbx)
	movss	%xmm1, 12(%rsp)
	movss	%xmm3, 8(%rsp)
	movss	%xmm4, 4(%rsp)
	call	_ZN8halvoria13playToneSoundEi@PLT
	movss	12(%rsp), %xmm1
	movss	8(%rsp), %xmm3
	movss	4(%rsp), %xmm4
	.p2align 4,,10
	.p2align 3
.L42:
	addq	$132, %rbx
	cmpq	%rbx, %r13
	jne	.L47
.L48:
	movl	116(%rbp), %edx
	leal	-1(%rdx), %eax
	cmpl	$99, %eax
	ja	.L67
	movl	48(%rbp), %eax
	pxor	%xmm1, %xmm1
	movss	8(%r12), %xmm0
	addl	$1, %eax
	leal	(%rax,%rax,4), %ecx
	leal	(%rcx,%rcx,4), %ecx
	cvtsi2ssl	%ecx, %xmm1
	comiss	12(%r12), %xmm1
	jbe	.L36
	cmpb	$0, 52(%rbp)
	movl	108(%rbp), %esi
	jne	.L68
	imull	%esi, %eax
	pxor	%xmm1, %xmm1
	subl	%ecx, %eax
	cvtsi2ssl	%eax, %xmm1
	comiss	%xmm1, %xmm0
	jbe	.L36
.L52:
	movl	%edx, 120(%rbp)
	movl	124(%rbp), %edx
	movb	$1, 1048(%rbp)
	movl	$105, 128(%rbp)
	movl	%edx, %eax
	movl	$3, 192(%rbp)
	shrl	$31, %eax
	addl	%edx, %eax
	sarl	%eax
	movl	%eax, 188(%rbp)
	jmp	.L36
	.p2align 4,,10
	.p2align 3
.L67:
	cmpl	$105, %edx
	je	.L69
.L36:
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L69:
	.cfi_restore_state
	movss	8(%r12), %xmm0
	movss	12(%r12), %xmm1
	addq	$24, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	movq	%rbp, %rdi
	popq	%rbx
	.cfi_restore 3
	.cfi_def_cfa_offset 32
	movl	$1, %esi
	popq	%rbp
	.cfi_restore 6
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_restore 12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_restore 13
	.cfi_def_cfa_offset 8
	jmp	_ZN12_GLOBAL__N_110moveSliderER8halvoriaffb
	.p2align 4,,10
	.p2align 3
.L68:
	.cfi_restore_state
	pxor	%xmm1, %xmm1
	pxor	%xmm2, %xmm2
	cvtss2sd	%xmm0, %xmm0
	cvtsi2sdl	%esi, %xmm1
	mulsd	.LC2(%rip), %xmm1
	cvtsi2sdl	%eax, %xmm2
	mulsd	%xmm2, %xmm1
	pxor	%xmm2, %xmm2
	cvtsi2sdl	%ecx, %xmm2
	subsd	%xmm2, %xmm1
	comisd	%xmm1, %xmm0
	ja	.L52
	jmp	.L36
	.cfi_endproc
.LFE4397:
	.size	_ZN8halvoria9touchDownERN2tk14TouchEventArgsE, .-_ZN8halvoria9touchDownERN2tk14TouchEventArgsE
	.align 2
	.p2align 4
	.globl	_ZN8halvoria10touchMovedERN2tk14TouchEventArgsE
	.type	_ZN8halvoria10touchMovedERN2tk14TouchEventArgsE, @function
_ZN8halvoria10touchMovedERN2tk14TouchEventArgsE:
.LFB4398:
	.cfi_startproc
	cmpl	$2, 192(%rdi)
	movq	%rsi, %rax
	jne	.L70
	cmpl	$105, 116(%rdi)
	je	.L72
.L70:
	ret
	.p2align 4,,10
	.p2align 3
.L72:
	movss	8(%rsi), %xmm0
	movss	12(%rax), %xmm1
	xorl	%esi, %esi
	jmp	_ZN12_GLOBAL__N_110moveSliderER8halvoriaffb
	.cfi_endproc
.LFE4398:
	.size	_ZN8halvoria10touchMovedERN2tk14TouchEventArgsE, .-_ZN8halvoria10touchMovedERN2tk14TouchEventArgsE
	.align 2
	.p2align 4
	.globl	_ZN8halvoria7touchUpERN2tk14TouchEventArgsE
	.type	_ZN8halvoria7touchUpERN2tk14TouchEventArgsE, @function
_ZN8halvoria7touchUpERN2tk14TouchEventArgsE:
.LFB4399:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE4399:
	.size	_ZN8halvoria7touchUpERN2tk14TouchEventArgsE, .-_ZN8halvoria7touchUpERN2tk14TouchEventArgsE
	.globl	_ZN8halvoria14touchCancelledERN2tk14TouchEventArgsE
	.set	_ZN8halvoria14touchCancelledERN2tk14TouchEventArgsE,_ZN8halvoria7touchUpERN2tk14TouchEventArgsE
	.globl	_ZN8halvoria14touchDoubleTapERN2tk14TouchEventArgsE
	.set	_ZN8halvoria14touchDoubleTapERN2tk14TouchEventArgsE,_ZN8halvoria7touchUpERN2tk14TouchEventArgsE
	.section	.rodata.cst8,"aM",@progbits,8
	.align 8
.LC1:
	.long	-1408199517
	.long	1078635178
	.align 8
.LC2:
	.long	301343152
	.long	1072763153
	.align 8
.LC3:
	.long	-1408199517
	.long	1079683754
	.align 8
.LC4:
	.long	301343152
	.long	1073811729
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
